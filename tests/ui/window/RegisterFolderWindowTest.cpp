// Getting to a register folder: a start without "-F" asks for it (the folder dialog on the one
// used last, remembered in the program's profile), the file association offers the folder's
// usual files, Ctrl+O opens another folder (Tapescope: another journal), and the title names
// what the window shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>

#include "UiTestSupport.h"
#include "sample/Sample.h"
#include "ui/app/ViewerApp.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

constexpr Program kFolderPrograms[] = {Program::Hourgrid, Program::Shelfcount, Program::Keytrail};

bool HasFileAssociation(Program program) {
    return program == Program::Hourgrid || program == Program::Shelfcount;
}

QString PathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

class RegisterFolderWindowTest : public ::testing::Test {
  protected:
    RegisterFolderWindowTest() {
        sample::WriteSample(sample_.Path(), {});
        sample::WriteSample(other_.Path(), {});
    }

    std::unique_ptr<ui::ReportDialog> Window(Program program, const std::string& options) {
        return ui::MakeReportDialog(
            program, {std::string("/usr/bin/") + std::string(ProgramName(program)) + options,
                      &chooser_, &messages_, hooks_});
    }

    // The path fields of the program's file association, top to bottom.
    static std::vector<QString> FieldTexts(Program program, const QDialog& dialog) {
        std::vector<QString> texts;
        for (const FileFieldControls& field : FileFieldsOf(program)) {
            texts.push_back(dialog.findChild<QLineEdit*>(QString::number(field.editId))->text());
        }
        return texts;
    }

    // The sample's usual files in `folder`, as the program's fields list them.
    static std::vector<QString> UsualFields(Program program, const fs::path& folder) {
        if (program == Program::Hourgrid) {
            return {PathText(folder / "GR_TM001.REP"), PathText(folder / "time_per.pgm"),
                    PathText(folder / "group.pgm"), PathText(folder / "file_tab.pgm")};
        }
        return {PathText(folder / "STOCK001.REP"), PathText(folder / "plu.pgm"),
                PathText(folder / "file_tab.pgm")};
    }

    static void PressKeys(QWidget& window, QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(&window, &press);
    }

    WindowEnvironment environment_;
    TempFolder sample_;
    TempFolder other_;
    ScriptedFileChooser chooser_;
    RecordingMessages messages_;
    ui::OutputHooks hooks_;
};

TEST_F(RegisterFolderWindowTest, AStartWithoutAFolderAsksForOneWhereTheLastStartWasAndKeepsIt) {
    for (const Program program : kFolderPrograms) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        const std::string name(ProgramName(program));
        environment_.Config().Write(name + ".INI",
                                    "[LAST]\nFOLDER=" + other_.Path().string() + "\n");
        chooser_.AnswerFolder(sample_.Utf8Path());
        std::vector<QString> offered;
        auto window = Window(program, "");
        {
            const ModalScript script({[&](QDialog& dialog) {
                offered = FieldTexts(program, dialog);
                Click(dialog, 1);
            }});
            ASSERT_TRUE(window->Initialise());
            EXPECT_EQ(script.Opened(), HasFileAssociation(program) ? 1 : 0);
        }
        ASSERT_EQ(chooser_.FolderRequests().size(), 1u);
        EXPECT_EQ(chooser_.FolderRequests().back(), other_.Path().string());
        EXPECT_EQ(fs::current_path(), sample_.Path());
        EXPECT_TRUE(window->windowTitle().endsWith(" - " + PathText(sample_.Path())))
            << window->windowTitle().toStdString();
        EXPECT_NE(environment_.Profile(name).find("FOLDER=" + sample_.Path().string()),
                  std::string::npos);
        if (HasFileAssociation(program)) {
            EXPECT_EQ(offered, UsualFields(program, sample_.Path())) << "the folder's usual files";
        }
        window->show();
        ASSERT_TRUE(WaitForLoad(*window));
        EXPECT_GT(window->List().Model().rowCount(), 0);
        EXPECT_TRUE(messages_.texts.empty());
        chooser_ = ScriptedFileChooser();
    }
}

TEST_F(RegisterFolderWindowTest, CancelOfTheStartFolderEndsTheProgramWithoutAWord) {
    for (const Program program : kFolderPrograms) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        auto window = Window(program, "");
        const ModalScript script({});
        EXPECT_FALSE(window->Initialise());
        EXPECT_EQ(script.Opened(), 0);
        EXPECT_EQ(chooser_.FolderRequests().size(), 1u);
        EXPECT_TRUE(chooser_.FolderRequests().back().empty()) << "none remembered";
        EXPECT_TRUE(messages_.texts.empty());
        EXPECT_EQ(environment_.Profile(std::string(ProgramName(program))), "");
        chooser_ = ScriptedFileChooser();
    }
}

TEST_F(RegisterFolderWindowTest, RememberedFilesStayWhereTheProfileHasThem) {
    environment_.Config().Write("Shelfcount.INI", "[LAST]\nREPORT=" + other_.File("STOCK001.REP") +
                                                      "\nREPORT NAME=STOCK001.REP\n");
    std::vector<QString> offered;
    auto window = Window(Program::Shelfcount, " -F" + sample_.Path().string());
    const ModalScript script({[&](QDialog& dialog) {
        offered = FieldTexts(Program::Shelfcount, dialog);
        Click(dialog, 2);
    }});
    ASSERT_TRUE(window->Initialise());
    EXPECT_EQ(offered, (std::vector<QString>{PathText(other_.Path() / "STOCK001.REP"), "", ""}));
}

TEST_F(RegisterFolderWindowTest, CtrlOOpensAnotherFolderAndItsFiles) {
    for (const Program program : kFolderPrograms) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        auto window = Window(program, " -F" + sample_.Path().string());
        {
            const ModalScript script({[](QDialog& dialog) { Click(dialog, 1); }});
            ASSERT_TRUE(window->Initialise());
        }
        window->show();
        ASSERT_TRUE(WaitForLoad(*window));

        // Cancel in the file association keeps the folder.
        chooser_.AnswerFolder(other_.Utf8Path());
        if (HasFileAssociation(program)) {
            std::vector<QString> offered;
            const ModalScript script({[&](QDialog& dialog) {
                offered = FieldTexts(program, dialog);
                Click(dialog, 2);
            }});
            PressKeys(*window, QKeySequence::Open);
            EXPECT_EQ(offered, UsualFields(program, other_.Path()));
            EXPECT_EQ(fs::current_path(), sample_.Path());
            chooser_.AnswerFolder(other_.Utf8Path());
        }
        {
            const ModalScript script({[](QDialog& dialog) { Click(dialog, 1); }});
            PressKeys(*window, QKeySequence::Open);
        }
        EXPECT_EQ(chooser_.FolderRequests().front(), sample_.Path().string())
            << "the dialog opens on the folder shown";
        if (!HasFileAssociation(program)) {
            ASSERT_TRUE(WaitForLoad(*window));
        }
        EXPECT_EQ(fs::current_path(), other_.Path());
        EXPECT_GT(window->List().Model().rowCount(), 0);
        EXPECT_TRUE(window->windowTitle().endsWith(" - " + PathText(other_.Path())))
            << window->windowTitle().toStdString();
        EXPECT_NE(environment_.Profile(std::string(ProgramName(program)))
                      .find("FOLDER=" + other_.Path().string()),
                  std::string::npos);
        EXPECT_TRUE(messages_.texts.empty());
        chooser_ = ScriptedFileChooser();
    }
}

TEST_F(RegisterFolderWindowTest, TapescopeOpensItsJournalWhereTheLastOneWasAndCtrlOAnother) {
    environment_.Config().Write("Tapescope.INI", "[LAST]\nFOLDER=" + other_.Path().string() + "\n");
    chooser_.Answer(sample_.File("ej_0001.rep"));
    auto window = Window(Program::Tapescope, "");
    ASSERT_TRUE(window->Initialise());
    ASSERT_EQ(chooser_.Requests().size(), 1u);
    EXPECT_EQ(chooser_.Requests()[0].folder, other_.Path().string());
    EXPECT_TRUE(chooser_.FolderRequests().empty()) << "the journal's dialog alone";
    EXPECT_NE(environment_.Profile("Tapescope").find("FOLDER=" + sample_.Path().string()),
              std::string::npos);
    window->show();
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->windowTitle(), WindowTitle("ELECTRONIC JOURNAL", "ej_0001.rep"));

    const std::string journal = other_.File("ej_0002.rep");
    fs::copy_file(other_.File("ej_0001.rep"), journal);
    chooser_.Answer(journal);
    PressKeys(*window, QKeySequence::Open);
    ASSERT_EQ(chooser_.Requests().size(), 2u);
    EXPECT_EQ(chooser_.Requests()[1].folder, sample_.Path().string());
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_GT(window->List().Model().rowCount(), 0);
    EXPECT_EQ(window->windowTitle(), WindowTitle("ELECTRONIC JOURNAL", "ej_0002.rep"));
    EXPECT_NE(environment_.Profile("Tapescope").find("FOLDER=" + other_.Path().string()),
              std::string::npos);
}

}  // namespace
}  // namespace ecr::test
