// ecrreport as cron, ssh or sudo start it: without a usable runtime folder in the environment.
// Standard error carries the tool's messages alone and no folder is left in the temporary one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ToolOnSample.h"

namespace ecr {
namespace {

class WithoutRuntimeFolder : public test::ToolOnSample {};

TEST_F(WithoutRuntimeFolder, PagesLeaveNoFolderAndNoMessage) {
    // Holds the folders the cases point XDG_RUNTIME_DIR at. The path in missing is not created
    // here, so finding it after a run means the tool made it.
    const test::TempFolder runtimes;
    const std::string missing = runtimes.File("missing");
    const std::string open = runtimes.File("open");
    const std::string usable = runtimes.File("usable");
    // The modes are set by chmod once the folder exists, since the mode create_directory gives
    // depends on the umask.
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    std::filesystem::create_directory(usable);
    ::chmod(usable.c_str(), 0700);

    struct Case {
        const char* name;
        // -u NAME takes a variable out of the environment and NAME=value sets it. They go right
        // after env itself, since env reads its options before the assignments and the command.
        std::vector<std::string> runtime;  // the arguments of env(1) for XDG_RUNTIME_DIR
    };
    const Case cases[] = {
        {"unset", {"-u", "XDG_RUNTIME_DIR"}},
        {"empty", {"XDG_RUNTIME_DIR="}},
        {"a missing folder", {"XDG_RUNTIME_DIR=" + missing}},
        {"a folder open to others", {"XDG_RUNTIME_DIR=" + open}},
        {"the user's own folder", {"XDG_RUNTIME_DIR=" + usable}},
    };
    for (const Case& c : cases) {
        for (const char* output : {"pages.pdf", "-"}) {
            SCOPED_TRACE(std::string(c.name) + ", -o " + output);
            // A new folder for each run, so a leftover shows up under the case and output that
            // made it.
            const test::TempFolder temporary;
            const std::string target = std::string(output) == "-" ? "-" : File(output);
            std::vector<std::string> argv{"/usr/bin/env"};
            argv.insert(argv.end(), c.runtime.begin(), c.runtime.end());
            argv.insert(argv.end(), {"TMPDIR=" + temporary.Path().string(), ECRREPORT, "tapescope",
                                     "-C", Folder(), "--format", "pdf", "-o", target});
            const test::ProgramResult result = test::RunProgram(argv);
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.errors, "");
            EXPECT_EQ(test::FileNamesIn(temporary.Path()), std::vector<std::string>{});
            EXPECT_FALSE(std::filesystem::exists(missing));
            EXPECT_EQ(test::FileNamesIn(open), std::vector<std::string>{});
            // The folder has to keep its 0755 too: a run that tightened it to 0700 for its own use
            // would fail here.
            EXPECT_EQ(std::filesystem::status(open).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms(0755));
        }
    }
}

}  // namespace
}  // namespace ecr
