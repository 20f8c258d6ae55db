// make-sample's command line: a folder and two numbers, and a usage error for anything else.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/InFolder.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(MakeSample, AnythingButAFolderAndTwoNumbersIsAUsageError) {
    struct Case {
        // An empty list runs the program without arguments, while a list with one empty string
        // does pass a folder name, and that is refused for being empty.
        std::vector<std::string> arguments;  // "DIR" stands for a fresh folder's path
        // 0 for a call for help, which wins even when a folder is given, and 2 for a usage error.
        int status;
        const char* shown;  // on standard output (0) or standard error (2)
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: make-sample [OPTIONS] DIR"},
        {{"DIR", "--help"}, 0, "Usage: make-sample [OPTIONS] DIR"},
        {{}, 2, "make-sample: DIR is required"},
        {{"DIR", "--seed"}, 2, "make-sample: --seed: 1 required"},
        {{"DIR", "--seed", "abc"}, 2, "--seed = abc"},
        {{"DIR", "--seed", "-5"}, 2, "--seed = -5"},
        {{"DIR", "--scale", "0"}, 2, "make-sample: --scale: "},
        {{"DIR", "--scale", "-2"}, 2, "make-sample: --scale: "},
        {{"DIR", "--scale"}, 2, "make-sample: --scale: 1 required"},
        {{"DIR", "--colour", "red"}, 2, "--colour"},
        {{"DIR", "DIR"}, 2, "not expected"},
        {{""}, 2, "wants a folder name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // Made anew for each case, so that nothing left by one case can hide or cause a failure in
        // the next.
        const test::TempFolder scratch;
        std::vector<std::string> argv{MAKE_SAMPLE};
        for (const std::string& argument : c.arguments) {
            // The path lies inside the scratch folder but does not exist yet, so a folder made by
            // mistake shows up in the check at the end.
            argv.push_back(argument == "DIR" ? scratch.File("register") : argument);
        }
        // The lambda ends the life of here as soon as the program has run, before the checks
        // begin.
        const test::ProgramResult result = [&] {
            const test::InFolder here(scratch.Path());
            return test::RunProgram(argv);
        }();
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE((c.status == 0 ? result.output : result.errors).find(c.shown), std::string::npos)
            << result.output << result.errors;
        // Neither a usage error nor a call for help may create anything.
        EXPECT_EQ(test::FileNamesIn(scratch.Path()), std::vector<std::string>{});
    }
}

TEST(MakeSample, TheNumbersGiveTheFolder) {
    const test::TempFolder scratch;
    const std::string small = scratch.File("small");
    const std::string large = scratch.File("large");
    // Both runs must succeed before the sizes are compared, because file_size throws for a missing
    // file.
    ASSERT_EQ(test::RunProgram({MAKE_SAMPLE, small}).status, 0);
    ASSERT_EQ(test::RunProgram({MAKE_SAMPLE, "--scale", "3", "--seed", "7", large}).status, 0);
    EXPECT_EQ(test::FileNamesIn(small), test::FileNamesIn(large));
    // The scale changes how much a file holds, not which files there are. More than twice the size
    // is enough here; the seeds differ as well, so no exact factor is asked for.
    EXPECT_GT(std::filesystem::file_size(large + "/ej_0001.rep"),
              2 * std::filesystem::file_size(small + "/ej_0001.rep"));
}

}  // namespace
}  // namespace ecr
