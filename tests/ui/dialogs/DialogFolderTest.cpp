// The folder an open dialog starts in, named as Qt can open it: a register folder named in a
// Windows code page (bytes that are not UTF-8) is listed and its files come back under their
// own bytes, whether the folder is given or is the current directory.
#include "ui/dialogs/DialogFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "support/InFolder.h"
#include "support/OutputReaders.h"
#include "ui/dialogs/FileChooser.h"

namespace ecr::test {
namespace {

struct FolderCase {
    const char* what;
    std::string name;
    bool throughDescriptor;
};

TEST(DialogFolderTest, TheDialogListsTheFolderAndGivesItsFilesBackAsTheyAreNamed) {
    const FolderCase cases[] = {
        {"plain", "register", false},
        {"UTF-8", "kassé", false},
        {"a byte that is no part of a UTF-8 character", "kasse\xFF", true},
    };
    const TempFolder parent;
    for (const FolderCase& c : cases) {
        const std::filesystem::path folder = parent.Path() / c.name;
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "ej_0001.rep") << "JOURNAL";
        for (const bool current : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (current ? ", the current directory" : ""));
            const InFolder in(current ? folder : parent.Path());
            const ui::DialogFolder start(current ? std::string() : folder.string());
            EXPECT_EQ(start.ThroughDescriptor(), c.throughDescriptor);
            EXPECT_EQ(QDir(start.Name()).entryList(QDir::Files), QStringList{"ej_0001.rep"});
            const std::string chosen = start.PathOf(start.Name() + "/ej_0001.rep");
            EXPECT_EQ(chosen, folder.string() + "/ej_0001.rep");
            EXPECT_EQ(FileBytes(chosen), "JOURNAL");
            EXPECT_EQ(start.PathOf("/srv/other/ej_0002.rep"), "/srv/other/ej_0002.rep");
        }
    }
}

// The desktop's open dialog on a register folder named outside UTF-8, the journal's name typed
// and OK pressed as a user would.
TEST(DialogFolderTest, TheOpenDialogOpensAJournalInAFolderNamedOutsideUtf8) {
    const WindowEnvironment environment;
    const TempFolder parent;
    const std::filesystem::path kasse = parent.Path() / "kasse\xFF";
    std::filesystem::create_directory(kasse);
    std::ofstream(kasse / "ej_0001.rep") << "JOURNAL";
    const InFolder in(kasse);

    const ModalScript script({[](QDialog& dialog) {
        if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
            name->setText("ej_0001.rep");
        }
        // OK from the dialog's own loop, so that a message it shows is answered in turn.
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    }});
    ui::DesktopFileChooser chooser;
    const std::optional<std::string> chosen =
        chooser.ChooseFileToOpen(nullptr, "EJ Report(ej_*.rep)|ej_*.*|All file|*.*||", "");
    EXPECT_EQ(script.Opened(), 1) << "no message that the file is not found";
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, kasse.string() + "/ej_0001.rep");
    EXPECT_EQ(FileBytes(*chosen), "JOURNAL");
}

}  // namespace
}  // namespace ecr::test
