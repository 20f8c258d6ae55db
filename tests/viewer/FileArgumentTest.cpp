// The journal a file manager names on Tapescope's command line, beside the register's options.
#include "viewer/FileArgument.h"

#include <gtest/gtest.h>

#include "support/InFolder.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(FileArgument, AnExistingFileThatIsNoOptionIsTakenOutOfTheArguments) {
    const test::TempFolder folder;
    const std::string journal = folder.Write("ej_0001.rep", "x");
    const std::string inOptionFolder = folder.Write("re-Folder-L9", "x");
    const std::string path = folder.Path().string();
    struct Case {
        const char* what;
        std::vector<std::string> given;
        std::vector<std::string> arguments;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"the file alone", {"Tapescope", journal}, {"Tapescope"}, journal},
        {"after the options",
         {"Tapescope", "-L9*-F" + path, journal},
         {"Tapescope", "-L9*-F" + path},
         journal},
        {"options in its name", {"Tapescope", inOptionFolder}, {"Tapescope"}, inOptionFolder},
        {"relative, in the current folder", {"Tapescope", "ej_0001.rep"}, {"Tapescope"}, journal},
        {"the first of two",
         {"Tapescope", journal, inOptionFolder},
         {"Tapescope", inOptionFolder},
         journal},
        {"no such file",
         {"Tapescope", path + "/ej_0002.rep"},
         {"Tapescope", path + "/ej_0002.rep"},
         std::nullopt},
        {"a folder", {"Tapescope", path}, {"Tapescope", path}, std::nullopt},
        {"an option naming a file",
         {"Tapescope", "-F" + journal},
         {"Tapescope", "-F" + journal},
         std::nullopt},
        {"the program itself", {journal}, {journal}, std::nullopt},
    };
    const test::InFolder here(folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileArgument taken = TakeFileArgument(c.given);
        EXPECT_EQ(taken.arguments, c.arguments);
        EXPECT_EQ(taken.file, c.file);
    }
}

}  // namespace
}  // namespace ecr
