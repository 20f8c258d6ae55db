// Long loads and exports in the report windows: the bar with Cancel that shows after a moment
// (at once here, so that no test waits on time), the window's events going on meanwhile, Cancel
// and Escape that stop the work and keep the rows read, a filter click that restarts a load, and
// a list that can keep no more rows. The files are sparse files, or built record by record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "CommandLineWindowTest.h"
#include "MidWork.h"
#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "platform/Utf8Path.h"
#include "sample/Bytes.h"
#include "sample/JournalSample.h"
#include "ui/window/KeytrailDialog.h"
#include "ui/window/TapescopeDialog.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;
// The rows of one block a key-trail load reads: a megabyte of words.
constexpr int kRowsPerTrailBlock = 1 << 19;
// The records of one block a journal load reads: half a megabyte of them.
constexpr int kRecordsPerJournalBlock = (1 << 19) / 45;

class WorkProgressTest : public CommandLineWindowTest {
  protected:
    // Keytrail on a folder whose key trail is `bytes` of zero words ("[F] KEY CODE 0").
    std::unique_ptr<ui::KeytrailDialog> StartKeytrail(std::int64_t bytes) {
        std::filesystem::resize_file(PathFromUtf8(folder_.Write("keytrail.pgm", "")), bytes);
        return StartWindow<ui::KeytrailDialog>("/usr/bin/Keytrail -F" + folder_.Path().string());
    }

    // Tapescope on `journal`.
    std::unique_ptr<ui::TapescopeDialog> StartTapescope(const sample::Bytes& journal) {
        chooser_.Answer(folder_.Write("ej_large.rep", journal));
        return StartWindow<ui::TapescopeDialog>("/usr/bin/Tapescope");
    }
};

struct StopCase {
    const char* name;
    std::function<void(ui::ReportDialog&)> stop;
    bool windowStays;
};

TEST_F(WorkProgressTest, CancelEscapeOrClosingStopTheLoadWhichKeepsTheRowsRead) {
    const StopCase cases[] = {
        {"Cancel",
         [](ui::ReportDialog& window) { window.Work().findChild<QPushButton*>()->click(); }, true},
        {"Escape",
         [](ui::ReportDialog& window) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&window.List(), &press);
         },
         true},
        {"EXIT", [](ui::ReportDialog& window) { Click(window, KeytrailWindowIds::kExit); }, false},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = StartKeytrail(3 * kMiB);
        ShowProgressAtOnce(*window);
        bool barShown = false;
        bool printEnabled = true;
        bool exitEnabled = false;
        // As the second of three blocks is read, the first one's rows made.
        const MidWork midWork(*window, 600, [&] {
            barShown = window->Work().isVisible();
            printEnabled = window->Control(KeytrailWindowIds::kPrint)->isEnabled();
            exitEnabled = window->Control(KeytrailWindowIds::kExit)->isEnabled();
            c.stop(*window);
        });
        ASSERT_TRUE(WaitForLoad(*window));
        ASSERT_TRUE(midWork.Acted());
        EXPECT_TRUE(barShown);
        EXPECT_FALSE(printEnabled) << "no print of a list being loaded";
        EXPECT_TRUE(exitEnabled);
        EXPECT_EQ(window->isVisible(), c.windowStays);
        EXPECT_FALSE(window->Work().isVisible());
        EXPECT_TRUE(window->Control(KeytrailWindowIds::kPrint)->isEnabled());
        ASSERT_EQ(window->List().Model().rowCount(), kRowsPerTrailBlock);
        EXPECT_EQ(ListTexts(*window, 0).back(), QString::number(kRowsPerTrailBlock));
        EXPECT_TRUE(messages_.texts.empty());
    }
}

// The buttons a load disables hand the focus on; the one that had it gets it back at the end,
// so the window's default button is the template's own again.
TEST_F(WorkProgressTest, TheControlThatHadTheFocusHasItAgainAfterTheLoad) {
    auto window = StartKeytrail(3 * kMiB);
    QApplication::setActiveWindow(window.get());
    window->Control(KeytrailWindowIds::kPrint)->setFocus();
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->focusWidget(), window->Control(KeytrailWindowIds::kPrint));
}

TEST_F(WorkProgressTest, AFilterClickDuringALoadStartsItAnewWithoutTheOldRows) {
    // Three blocks of records, cash and cheque in turn.
    sample::Bytes journal;
    for (int i = 0; i < 3 * kRecordsPerJournalBlock; ++i) {
        sample::AppendJournalRecord(journal, i % 2 == 0 ? "CASH" : "CHEQUE", i % 2 == 0 ? 1 : 2);
    }
    auto window = StartTapescope(journal);
    ShowProgressAtOnce(*window);
    // Cash off.
    const MidWork midWork(*window, 300, [&] { Click(*window, JournalWindowIds::kFirstTypeBox); });
    ASSERT_TRUE(WaitForLoad(*window));
    ASSERT_TRUE(midWork.Acted());
    ASSERT_TRUE(WaitForLoad(*window));
    const std::vector<QString> texts = ListTexts(*window, 1);
    ASSERT_EQ(texts.size(), 1u + 3 * kRecordsPerJournalBlock / 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "CHEQUE"), 3 * kRecordsPerJournalBlock / 2);
    EXPECT_EQ(ListTexts(*window, 0).back(), QString::number(3 * kRecordsPerJournalBlock / 2));
}

// A list that can keep no more rows keeps those it has and says so.
TEST_F(WorkProgressTest, AFullListShowsTheRowsItKeepsAndSaysSo) {
    sample::Bytes journal;
    for (int i = 0; i < 5000; ++i) {
        sample::AppendJournalRecord(journal, "CASH", 1);
    }
    const std::pair<const char*, std::function<std::unique_ptr<ui::ReportDialog>()>> cases[] = {
        {"keytrail.pgm holds more rows than the window can keep: the first 1000 are shown.",
         [&] { return StartKeytrail(kMiB); }},
        {"ej_large.rep holds more rows than the window can keep: the first 1000 are shown.",
         [&] { return StartTapescope(journal); }},
    };
    for (const auto& [message, start] : cases) {
        SCOPED_TRACE(message);
        messages_.texts.clear();
        const std::unique_ptr<ui::ReportDialog> window = start();
        window->List().Model().SetLimits({.rows = 1000, .bytes = std::size_t{64} << 20});
        ASSERT_TRUE(WaitForLoad(*window));
        EXPECT_EQ(window->List().Model().rowCount(), 1000);
        EXPECT_EQ(messages_.texts, std::vector<std::string>{message});
    }
}

class ExportProgressTest : public SampleWindowTest {};

// A cancelled export leaves nothing: no text file, no workbook, no message.
TEST_F(ExportProgressTest, ACancelledExportWritesNothing) {
    const std::pair<OutputButton, const char*> cases[] = {
        {OutputButton::ExportText, "journal.txt"},
        {OutputButton::ExportSheet, "journal.xlsx"},
    };
    for (const auto& [button, name] : cases) {
        SCOPED_TRACE(name);
        const std::unique_ptr<ui::ReportDialog> window = Start(Program::Tapescope);
        ASSERT_NE(window, nullptr);
        // Rows enough for the text export to tell its progress.
        window->List().Model().Load([](LineStore& lines) {
            for (int i = 0; i < 200'000; ++i) {
                lines.AppendRow(std::to_string(i), "SUBTOTAL                       1.85");
            }
        });
        ShowProgressAtOnce(*window);
        const MidWork midWork(*window, 0, [&] { window->Work().Cancel(); });
        outputs_.files.Answer(out_.File(name));
        Click(*window, ButtonId(Program::Tapescope, button));
        EXPECT_TRUE(midWork.Acted());
        EXPECT_TRUE(FileNamesIn(out_.Path()).empty());
        EXPECT_TRUE(messages_.texts.empty());
    }
}

}  // namespace
}  // namespace ecr::test
