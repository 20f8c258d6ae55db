// Tapescope's window driven as a user would: the journal chosen at start, the filter boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <filesystem>

#include "CommandLineWindowTest.h"
#include "UiTestSupport.h"
#include "sample/Bytes.h"
#include "ui/window/TapescopeDialog.h"

namespace ecr::test {
namespace {

using sample::Bytes;

void AppendRecord(Bytes& journal, std::string_view text, int typeMask) {
    sample::AppendText(journal, text, 40);
    journal.push_back(0);
    sample::AppendLe16(journal, typeMask);
    sample::AppendBytes(journal, {0, 0});
}

class TapescopeWindowTest : public CommandLineWindowTest {
  protected:
    TapescopeWindowTest() {
        Bytes journal;
        AppendRecord(journal, "CASH SALE", 0x0001);
        AppendRecord(journal, "NOT A TYPE", 0x0000);
        AppendRecord(journal, "CLERK 2 IN", 0x2000);
        AppendRecord(journal, "CANCELLED CASH", 0x0101);
        journalPath_ = folder_.Write("ej_0001.rep", journal);
    }

    std::unique_ptr<ui::TapescopeDialog> Start(const std::string& options) {
        chooser_.Answer(journalPath_);
        return StartWindow<ui::TapescopeDialog>("/usr/bin/Tapescope " + options);
    }

    static bool Ticked(const ui::TapescopeDialog& window, int id) {
        return window.ControlAs<QCheckBox>(id)->isChecked();
    }

    std::string journalPath_;
};

TEST_F(TapescopeWindowTest, StartWithoutAJournalEndsQuietly) {
    ui::TapescopeDialog window({"/usr/bin/Tapescope", &chooser_, &messages_, {}});
    EXPECT_FALSE(window.Initialise());
    EXPECT_TRUE(messages_.texts.empty());
    ASSERT_EQ(chooser_.Requests().size(), 1u);
    EXPECT_EQ(chooser_.Requests()[0].filter,
              "EJ Report(ej_*.rep)|ej_*.*|All Report(*.re?, *.frt)|*.re?; *.frt|All file|*.*||");
    EXPECT_TRUE(chooser_.Requests()[0].folder.empty());
}

TEST_F(TapescopeWindowTest, FirstLoadListsEveryTypedRecordUnderTheTitle) {
    auto window = Start("-L1");
    EXPECT_EQ(window->windowTitle(), WindowTitle("CINTA ELECTRONICA", "ej_0001.rep"));
    EXPECT_EQ(window->ControlText(1021), "MARCAR TODOS");
    EXPECT_EQ(window->ControlText(2), "SALIR");
    for (int id = 1005; id <= 1018; ++id) {
        EXPECT_TRUE(Ticked(*window, id)) << id;
    }
    EXPECT_TRUE(Ticked(*window, 1021));
    EXPECT_EQ(window->LoadTimer().interval(), 100);
    EXPECT_TRUE(window->List().Model().rowCount() == 0);

    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(ListTexts(*window, 0), (std::vector<QString>{"0", "1", "2", "3"}));
    EXPECT_EQ(ListTexts(*window, 1), (std::vector<QString>{"CINTA ELECTRONICA INFORME", "CASH SALE",
                                                           "CLERK 2 IN", "CANCELLED CASH"}));
    EXPECT_TRUE(window->List().selectionModel()->isRowSelected(0, {}));
}

TEST_F(TapescopeWindowTest, CheckAllClearsAndTicksTheFourteenBoxes) {
    auto window = Start("");
    ASSERT_TRUE(WaitForLoad(*window));

    Click(*window, 1021);
    EXPECT_FALSE(Ticked(*window, 1021));
    for (int id = 1005; id <= 1018; ++id) {
        EXPECT_FALSE(Ticked(*window, id)) << id;
    }
    EXPECT_EQ(window->List().Model().rowCount(), 0) << "the list is cleared at the click";
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(ListTexts(*window, 1), std::vector<QString>{"ELECTRONIC JOURNAL REPORT"});

    Click(*window, 1021);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->List().Model().rowCount(), 4);
}

TEST_F(TapescopeWindowTest, OneTypeBoxFiltersAndCheckAllKeepsItsTick) {
    auto window = Start("");
    ASSERT_TRUE(WaitForLoad(*window));

    Click(*window, 1005);  // cash off: the record of only bit 0 goes
    EXPECT_TRUE(Ticked(*window, 1021));
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(ListTexts(*window, 1),
              (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "CLERK 2 IN", "CANCELLED CASH"}));
}

TEST_F(TapescopeWindowTest, ClicksInQuickSuccessionGiveOneLoadAfterTheLast) {
    auto window = Start("");
    ASSERT_TRUE(WaitForLoad(*window));

    Click(*window, 1021);  // all off
    Click(*window, 1013);  // cancel on
    EXPECT_TRUE(window->LoadTimer().isActive());
    EXPECT_EQ(window->List().Model().rowCount(), 0);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(ListTexts(*window, 1),
              (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "CANCELLED CASH"}));
    EXPECT_EQ(ListTexts(*window, 0), (std::vector<QString>{"0", "1"}));
}

TEST_F(TapescopeWindowTest, AFilterClickKeepsTheFirstVisibleRecordAtTheTopWhereItIsStillListed) {
    // Cash sales, every third one a clerk interrupt instead.
    Bytes journal;
    for (int record = 0; record < 300; ++record) {
        const bool clerk = record % 3 == 2;
        AppendRecord(journal, (clerk ? "CLERK " : "CASH ") + std::to_string(record),
                     clerk ? 0x2000 : 0x0001);
    }
    journalPath_ = folder_.Write("ej_0002.rep", journal);
    struct Case {
        const char* name;
        int topRow;  // under every type
        int clickedBox;
        const char* keptText;  // nothing: back to row 0
    };
    const Case cases[] = {
        {"cash stays when the clerk box goes", 151, 1018, "CASH 150"},
        {"a clerk record that goes gives row 0", 153, 1018, nullptr},
        {"the title row stays", 0, 1005, "ELECTRONIC JOURNAL REPORT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Start("");
        ASSERT_TRUE(WaitForLoad(*window));
        ui::ReportListCtrl& list = window->List();
        list.ShowRowAtTop(c.topRow);
        ASSERT_EQ(list.TopRow(), c.topRow);
        Click(*window, c.clickedBox);
        ASSERT_TRUE(WaitForLoad(*window));
        const std::vector<QString> texts = ListTexts(*window, 1);
        const int top = list.TopRow();
        ASSERT_GE(top, 0);
        EXPECT_EQ(texts.at(static_cast<std::size_t>(top)),
                  c.keptText != nullptr ? QString(c.keptText) : texts.front());
        EXPECT_TRUE(list.selectionModel()->isRowSelected(top, {}));
    }
}

TEST_F(TapescopeWindowTest, AJournalInAFolderNamedOutsideUtf8Opens) {
    const std::filesystem::path kasse = folder_.Path() / "kasse\xFF";
    std::filesystem::create_directory(kasse);
    std::filesystem::copy_file(journalPath_, kasse / "ej_0001.rep");
    journalPath_ = (kasse / "ej_0001.rep").string();
    auto window = Start("-F" + kasse.string());
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(std::filesystem::current_path(), kasse);
    EXPECT_EQ(window->JournalState().filePath, journalPath_);
    EXPECT_EQ(ListTexts(*window, 1), (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "CASH SALE",
                                                           "CLERK 2 IN", "CANCELLED CASH"}));
    EXPECT_TRUE(messages_.texts.empty());
}

}  // namespace
}  // namespace ecr::test
