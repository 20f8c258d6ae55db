// The build as a distribution's packager runs it: its own flags (a -D_FORTIFY_SOURCE level of
// its own, warnings as errors), without the windows and the tests; the tool's manual page is
// installed all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

TEST(PackagerBuild, KeepsTheFlagsFortifyLevelAndInstallsTheToolsPageWithoutTheWindows) {
    const test::TempFolder build;
    const test::TempFolder root;
    const test::ProgramResult configured = test::RunProgram(
        {"env", "CXXFLAGS=-D_FORTIFY_SOURCE=3", ECR_CMAKE, "-S", ECR_SOURCE_DIR, "-B",
         build.Path().string(), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
         "-DECR_WITH_GUI=OFF", "-DBUILD_TESTING=OFF", "-DECR_WERROR=ON"});
    ASSERT_EQ(configured.status, 0) << configured.output << configured.errors;

    // A file that calls the checked string functions compiles without "_FORTIFY_SOURCE
    // redefined", and the build adds no level of its own.
    const test::ProgramResult compiled =
        test::RunProgram({ECR_CMAKE, "--build", build.Path().string(), "--target",
                          "src/CMakeFiles/ecr_platform.dir/platform/Format.cpp.o"});
    EXPECT_EQ(compiled.status, 0) << compiled.output;
    std::ifstream commands(build.Path() / "compile_commands.json");
    std::stringstream text;
    text << commands.rdbuf();
    EXPECT_NE(text.str().find("-D_FORTIFY_SOURCE=3"), std::string::npos);
    EXPECT_EQ(text.str().find("_FORTIFY_SOURCE=2"), std::string::npos);

    const test::ProgramResult installed =
        test::RunProgram({ECR_CMAKE, "--install", build.Path().string(), "--component",
                          "tool_pages", "--prefix", root.Path().string()});
    EXPECT_EQ(installed.status, 0) << installed.output;
    EXPECT_TRUE(fs::is_regular_file(root.Path() / "share/man/man1/ecrreport.1"));
    EXPECT_FALSE(fs::exists(root.Path() / "share/man/man1/Hourgrid.1"));
}

}  // namespace
}  // namespace ecr
