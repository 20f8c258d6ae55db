// The about box's "BUILD AT" date: made at every build, from SOURCE_DATE_EPOCH when that is set,
// and the header that holds it rewritten only when the date changed, so that a build later the
// same day compiles nothing again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "BuildDateValue.h"
#include "support/OutputReaders.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"
#include "ui/app/BuildDate.h"
#include "ui/dialogs/AboutDialog.h"

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

TEST(BuildDateHeader, TheAboutBoxShowsTheDateTheBuildWrote) {
    EXPECT_EQ(ui::BuildDate(), ui::BlankPaddedDate(ECR_BUILD_DATE));
    EXPECT_EQ(ui::AboutDialog::BuildLine(),
              QString::fromStdString("BUILD AT " + ui::BlankPaddedDate(ECR_BUILD_DATE)));
}

TEST(BuildDateHeader, IsTheDateOfSourceDateEpochAndChangesOnlyWithTheDate) {
    struct Step {
        const char* sourceDateEpoch;
        const char* date;
        bool rewritten;
    };
    const Step steps[] = {
        {"1267747200", "Mar 05 2010", true},   // 2010-03-05 00:00:00 UTC: the first build
        {"1267833599", "Mar 05 2010", false},  // 23:59:59 the same day
        {"1267833600", "Mar 06 2010", true},   // the next day
    };
    TempFolder folder;
    const std::string header = folder.File("BuildDateValue.h");
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sourceDateEpoch);
        if (fs::exists(header)) {
            fs::last_write_time(header, longAgo);
        }
        const ProgramResult result =
            RunProgram({"env", std::string("SOURCE_DATE_EPOCH=") + step.sourceDateEpoch, ECR_CMAKE,
                        "-DOUTPUT=" + header, "-P", ECR_SOURCE_DIR "/cmake/BuildDate.cmake"});
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(FileBytes(header), std::string("#define ECR_BUILD_DATE \"") + step.date + "\"\n");
        EXPECT_EQ(fs::last_write_time(header) != longAgo, step.rewritten);
    }
}

}  // namespace
}  // namespace ecr::test
