// ecrreport -o writes any name the filesystem takes, up to 255 bytes, in every format that writes
// a file; a longer name is refused with the system's message and status 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// Runs the tapescope report over one sample folder for each pairing of a format with a name
// length, and checks the exit status, the error text and the output folder's listing after each
// run.
TEST(EcrReportOutput, AnyNameTheFilesystemTakesIsWritten) {
    test::TempFolder sample;
    sample::WriteSample(sample.Path(), sample::SampleOptions{});
    // With 255 bytes as the most a name may have, 247 and 248 leave 8 and 7 bytes to spare and 255
    // none, so a run that needed a longer name beside the target would fail here; 256 is the first
    // length over.
    const std::size_t lengths[] = {1, 200, 247, 248, 255, 256};
    for (const char* format : {"text", "xlsx", "pdf"}) {
        for (const std::size_t length : lengths) {
            SCOPED_TRACE(std::string("--format ") + format + ", a name of " +
                         std::to_string(length) + " bytes");
            // A fresh folder for each run, so that the listing below shows only what this run
            // left.
            test::TempFolder out;
            const std::string name(length, 'n');
            const std::string output = out.File(name);
            const test::ProgramResult result =
                test::RunProgram({ECRREPORT, "tapescope", "-C", sample.Path().string(), "--format",
                                  format, "-o", output});
            if (length <= 255) {
                EXPECT_EQ(result.status, 0) << result.errors;
                EXPECT_FALSE(test::FileBytes(output).empty());
                EXPECT_EQ(test::FileNamesIn(out.Path()), std::vector<std::string>{name});
            } else {
                EXPECT_EQ(result.status, 1);
                EXPECT_NE(result.errors.find("ecrreport: " + output + ": File name too long\n"),
                          std::string::npos)
                    << result.errors;
                // A refused name must leave nothing behind, not even a file under another name.
                EXPECT_TRUE(test::FileNamesIn(out.Path()).empty());
            }
        }
    }
}

}  // namespace
}  // namespace ecr
