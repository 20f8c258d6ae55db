// Tapescope started by a file manager on a journal: the journal named on the command line opens
// without a dialog, and a "-F" or "-L" in its path is no option.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "sample/Sample.h"
#include "ui/app/ViewerApp.h"
#include "ui/window/TapescopeDialog.h"

namespace ecr::test {
namespace {

TEST(JournalArgumentTest, TheJournalOnTheCommandLineOpensWithoutADialog) {
    WindowEnvironment environment;
    const TempFolder root;
    const std::filesystem::path folder = root.Path() / "shop-Files-L8";
    std::filesystem::create_directory(folder);
    sample::WriteSample(folder, {});
    const std::string journal = (folder / "ej_0001.rep").string();

    QString title;
    int rows = 0;
    int language = -1;
    std::string registerFolder = "unset";
    const ModalScript script({[&](QDialog& dialog) {
        auto& window = dynamic_cast<ui::TapescopeDialog&>(dialog);
        if (WaitForLoad(window)) {
            title = window.windowTitle();
            rows = window.List().Model().rowCount();
            language = window.LanguageIndex();
            registerFolder = window.RegisterFolder();
        }
        dialog.accept();
    }});
    const char* const argv[] = {"/usr/bin/Tapescope", journal.c_str()};
    EXPECT_EQ(ui::ViewerApp(Program::Tapescope).InitInstance(2, argv), 0);
    EXPECT_EQ(script.Opened(), 1) << "the window alone";
    EXPECT_EQ(title, WindowTitle("ELECTRONIC JOURNAL", "ej_0001.rep"));
    EXPECT_GT(rows, 0);
    EXPECT_EQ(language, 0) << "no -L";
    EXPECT_EQ(registerFolder, "") << "no -F";
    EXPECT_NE(environment.Profile("Tapescope").find("FOLDER=" + folder.string()),
              std::string::npos);
}

}  // namespace
}  // namespace ecr::test
