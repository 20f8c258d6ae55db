// Tapescope's and Keytrail's lists over their files' bytes: the first rows show while the rest
// of the file is indexed, a stopped load keeps the rows shown and says so lastingly (in the
// title, over the list's foot, after every confirmation) until the next load, and the rows, the
// find's matches and a filter's rows are those of the lines a load keeps in memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "CommandLineWindowTest.h"
#include "MidWork.h"
#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "journal/JournalLoad.h"
#include "sample/JournalSample.h"
#include "support/OutputReaders.h"
#include "ui/window/FindBar.h"
#include "ui/window/KeytrailDialog.h"
#include "ui/window/QtText.h"
#include "ui/window/StatusLine.h"
#include "ui/window/TapescopeDialog.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;
// The rows of one block a key-trail load reads: a megabyte of words.
constexpr int kRowsPerTrailBlock = 1 << 19;
// The records of one block a journal load reads: half a megabyte of them.
constexpr int kRecordsPerJournalBlock = (1 << 19) / 45;

void ClickCancel(ui::ReportDialog& window) {
    window.Work().findChild<QPushButton*>()->click();
}

// The status line's text while it shows, else nothing.
QString StatusText(const ui::ReportDialog& window) {
    const auto* status = window.findChild<ui::StatusLine*>();
    return status != nullptr && status->isVisible() ? status->text() : QString();
}

class KeytrailOverFileTest : public CommandLineWindowTest {
  protected:
    // Keytrail on a key trail of `bytes` zero words ("[F] KEY CODE 0").
    std::unique_ptr<ui::KeytrailDialog> StartKeytrail(std::int64_t bytes) {
        EXPECT_EQ(::truncate(folder_.Write("keytrail.pgm", "").c_str(), bytes), 0);
        return StartWindow<ui::KeytrailDialog>("/usr/bin/Keytrail -F" + folder_.Path().string());
    }
};

TEST_F(KeytrailOverFileTest, TheFirstRowsShowWhileTheRestIsIndexed) {
    auto window = StartKeytrail(3 * kMiB);
    int rowsShown = 0;
    QString firstRow;
    QString barText;
    bool firstSelected = false;
    // As the second of three blocks is read.
    ShowProgressAtOnce(*window);
    const MidWork midLoad(*window, 600, [&] {
        const ui::ReportListModel& model = window->List().Model();
        rowsShown = model.rowCount();
        firstRow = model.data(model.index(0, 1), Qt::DisplayRole).toString();
        barText = window->Work().findChild<QProgressBar*>()->text();
        firstSelected = window->List().currentIndex().row() == 0;
    });
    ASSERT_TRUE(WaitForLoad(*window));
    ASSERT_TRUE(midLoad.Acted());
    EXPECT_EQ(rowsShown, kRowsPerTrailBlock);
    EXPECT_EQ(firstRow, "[F] KEY CODE 0");
    EXPECT_TRUE(barText.startsWith("524288 lines")) << barText.toStdString();
    EXPECT_TRUE(firstSelected);
    EXPECT_EQ(window->List().Model().rowCount(), 3 * kRowsPerTrailBlock);
    EXPECT_TRUE(window->List().selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(StatusText(*window), "") << "a whole load leaves no note";
    EXPECT_EQ(window->windowTitle(), WindowTitle("KEYTRAIL", folder_.Path()));
}

TEST_F(KeytrailOverFileTest, AStoppedLoadKeepsItsRowsAndSaysWhereItStoppedUntilTheNextLoad) {
    auto window = StartKeytrail(3 * kMiB);
    {
        ShowProgressAtOnce(*window);
        const MidWork midLoad(*window, 600, [&] { ClickCancel(*window); });
        ASSERT_TRUE(WaitForLoad(*window));
        ASSERT_TRUE(midLoad.Acted());
    }
    const QString note = "Stopped at line 524288: the rest is not shown.";
    ASSERT_EQ(window->List().Model().rowCount(), kRowsPerTrailBlock);
    EXPECT_EQ(ListTexts(*window, 0).back(), "524288");
    EXPECT_EQ(StatusText(*window), note);
    EXPECT_EQ(window->windowTitle(), WindowTitle("KEYTRAIL", folder_.Path()) + " - " + note);
    EXPECT_TRUE(messages_.texts.empty());
}

class JournalOverFileTest : public SampleWindowTest {
  protected:
    // Tapescope in `languageIndex` on a journal of three blocks of cheque records, loaded once
    // whole and then stopped in its second load (a filter click that lists the same records) as
    // its second block is read.
    std::unique_ptr<ui::ReportDialog> StopSecondLoad(int languageIndex) {
        sample::Bytes journal;
        for (int i = 0; i < 3 * kRecordsPerJournalBlock; ++i) {
            sample::AppendJournalRecord(journal, "CHEQUE " + std::to_string(i), 1 << 1);
        }
        sample_.Write("ej_long.rep", journal);
        auto window = Start(Program::Tapescope, languageIndex, "ej_long.rep");
        if (window == nullptr) {
            return nullptr;
        }
        ShowProgressAtOnce(*window);
        const MidWork midLoad(*window, 600, [&] { ClickCancel(*window); });
        Click(*window, JournalWindowIds::kFirstTypeBox);  // cash off
        EXPECT_TRUE(WaitForLoad(*window));
        EXPECT_TRUE(midLoad.Acted());
        return window;
    }
};

TEST_F(JournalOverFileTest, AStoppedLoadSaysSoInTheWindowsLanguageAndAfterEveryConfirmation) {
    auto window = StopSecondLoad(8);
    ASSERT_NE(window, nullptr);
    const int shown = 1 + kRecordsPerJournalBlock;
    ASSERT_EQ(window->List().Model().rowCount(), shown);
    const QString note = QStringLiteral("Angehalten bei Zeile %1: der Rest wird nicht angezeigt.")
                             .arg(kRecordsPerJournalBlock);
    EXPECT_EQ(StatusText(*window), note);
    EXPECT_TRUE(window->windowTitle().endsWith(" - " + note));

    const std::string text = out_.File("journal.txt");
    outputs_.files.Answer(text);
    Click(*window, ButtonId(Program::Tapescope, OutputButton::ExportText));
    EXPECT_EQ(StatusText(*window),
              "Gespeichert: " + QString::fromStdString(text) + QStringLiteral("  ") + note);
    // The file holds the rows shown, no more.
    const std::string saved = FileBytes(text);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), shown);

    const std::string pdf = out_.File("journal.pdf");
    outputs_.printers.Answer(pdf);
    Click(*window, ButtonId(Program::Tapescope, OutputButton::Print));
    EXPECT_EQ(StatusText(*window),
              "Gespeichert: " + QString::fromStdString(pdf) + QStringLiteral("  ") + note);
    EXPECT_TRUE(messages_.texts.empty());

    // The next load, whole, ends the note.
    Click(*window, JournalWindowIds::kFirstTypeBox);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->List().Model().rowCount(), 1 + 3 * kRecordsPerJournalBlock);
    EXPECT_FALSE(window->windowTitle().contains(note));
    EXPECT_FALSE(StatusText(*window).contains(note));
}

// The rows, a find's matches and a filter's rows of the list over the journal are those of the
// journal loaded into lines in memory, under each filter.
TEST_F(JournalOverFileTest, RowsFindAndFilterAreThoseOfTheLinesInMemory) {
    sample::Bytes journal;
    const std::pair<const char*, int> records[] = {
        {"CASH      \xAC"
         "1.00",
         1 << 0},
        {"CHEQUE\x14"
         "2",
         1 << 1},
        {"NO TYPE", 0},
        {"CASH BACK", 1 << 0 | 1 << 5},
        {"cash", 1 << 2},
        {"VOID CASH", 1 << 6},
    };
    for (const auto& [line, mask] : records) {
        sample::AppendJournalRecord(journal, line, mask);
    }
    sample_.Write("ej_small.rep", journal);
    auto window = Start(Program::Tapescope, 0, "ej_small.rep");
    ASSERT_NE(window, nullptr);
    auto& tapescope = static_cast<ui::TapescopeDialog&>(*window);
    for (const int box : {-1, 0, 6}) {  // every type, then cash off, then void off too
        SCOPED_TRACE(box);
        if (box >= 0) {
            Click(*window, JournalWindowIds::kFirstTypeBox + box);
            ASSERT_TRUE(WaitForLoad(*window));
        }
        ui::ReportListModel inMemory(2);
        inMemory.Load([&](LineStore& lines) {
            journal::JournalState state = tapescope.JournalState();
            ASSERT_TRUE(journal::LoadJournal(state, tapescope.Boxes().types, lines));
        });
        ASSERT_EQ(ListTexts(*window, 0), [&] {
            std::vector<QString> numbers;
            for (int row = 0; row < inMemory.rowCount(); ++row) {
                numbers.push_back(
                    inMemory.data(inMemory.index(row, 0), Qt::DisplayRole).toString());
            }
            return numbers;
        }());
        for (int row = 0; row < inMemory.rowCount(); ++row) {
            EXPECT_EQ(
                window->List().Model().data(window->List().Model().index(row, 1), Qt::DisplayRole),
                inMemory.data(inMemory.index(row, 1), Qt::DisplayRole))
                << row;
        }
        for (const char* text : {"cash", "1.00", "€", "CHEQUE 2", "nothing"}) {
            const std::vector<int> matches = ui::MatchingRows(window->List().Model(), text);
            EXPECT_EQ(matches, ui::MatchingRows(inMemory, text)) << text;
            window->List().Model().ShowOnly(matches);
            inMemory.ShowOnly(matches);
            EXPECT_EQ(ListTexts(*window, 1).size(), static_cast<std::size_t>(inMemory.rowCount()));
            for (int row = 0; row < inMemory.rowCount(); ++row) {
                EXPECT_EQ(ListTexts(*window, 1)[static_cast<std::size_t>(row)],
                          inMemory.data(inMemory.index(row, 1), Qt::DisplayRole).toString());
            }
            window->List().Model().ShowAll();
        }
    }
}

}  // namespace
}  // namespace ecr::test
