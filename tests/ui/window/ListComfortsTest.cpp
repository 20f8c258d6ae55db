// The keys every window answers for its list: Ctrl+C copies the selected lines, Ctrl+A selects
// them all, Ctrl+F opens the find bar, whose Enter and Escape never close the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "sample/Sample.h"
#include "ui/app/ProgramInfo.h"
#include "ui/window/FindBar.h"
#include "ui/window/ListCopy.h"

namespace ecr::test {
namespace {

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

QStringList ClipboardLines() {
    QStringList lines = Clipboard().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), "") << "every line ends with LF";
    return lines;
}

void SelectRows(ui::ReportListCtrl& list, std::initializer_list<int> rows) {
    list.clearSelection();
    for (const int row : rows) {
        list.selectionModel()->select(list.Model().index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

class EveryWindow : public ::testing::TestWithParam<Program> {
  protected:
    EveryWindow() { sample::WriteSample(sample_.Path(), sample::SampleOptions{}); }

    WindowEnvironment environment_;
    TempFolder sample_;
    ScriptedFileChooser chooser_;
    RecordingMessages messages_;
};

TEST_P(EveryWindow, CopiesSelectsAllAndFindsWhereverTheFocusIs) {
    struct Expected {
        const char* firstLine;
        const char* found;  // a text further down the sample's report
    };
    const Program program = GetParam();
    const Expected expected = program == Program::Hourgrid     ? Expected{"DATE        21/11/2025"
                                                                          "      TIME   23:04",
                                                                          "total"}
                              : program == Program::Shelfcount ? Expected{"DATE        05/03/2010"
                                                                          "      TIME   14:30",
                                                                          "butter"}
                              : program == Program::Tapescope
                                  ? Expected{"0\tELECTRONIC JOURNAL REPORT", "total"}
                                  : Expected{"1\t05/03/2010 08:55", "mode"};
    const auto window = StartOnSample(program, sample_.Path(), 0, chooser_, messages_, {});
    ASSERT_NE(window, nullptr);
    ui::ReportListCtrl& list = window->List();
    const int rows = list.Model().rowCount();

    list.setFocus();
    Press(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), rows);
    QGuiApplication::clipboard()->clear();
    Press(list, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = ClipboardLines();
    ASSERT_EQ(copied.size(), rows);
    EXPECT_EQ(copied.front(), expected.firstLine);

    // With the focus on a button the keys still act on the list.
    auto* button = window->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    list.clearSelection();
    Press(*button, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), rows);
    list.setCurrentIndex(list.Model().index(0, 0));
    Press(*button, Qt::Key_F, Qt::ControlModifier);
    auto* find = window->findChild<ui::FindBar*>();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(find->geometry().intersects(list.geometry())) << "laid over the list";

    find->setText(expected.found);
    Press(*find, Qt::Key_Return);
    const int at = list.currentIndex().row();
    EXPECT_GT(at, 0);
    EXPECT_TRUE(copied[at].contains(expected.found, Qt::CaseInsensitive))
        << copied[at].toStdString();
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(window->isVisible()) << "Enter in the find bar does not close the window";

    Press(*find, Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_TRUE(window->isVisible()) << "Escape in the find bar closes only the bar";
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow,
                         ::testing::Values(Program::Hourgrid, Program::Shelfcount,
                                           Program::Tapescope, Program::Keytrail),
                         [](const auto& info) { return std::string(ProgramName(info.param)); });

TEST(ListCopyTest, SelectedRowsInListOrderAsNumberTabText) {
    EnsureApplication();
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.Model().Load([](LineStore& lines) {
        for (const char* text : {"CASH", "P\xC2TISSERIE", "NO SALE", "CLERK 2"}) {
            lines.AppendRow(std::to_string(lines.Count() + 1), text);
        }
    });
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection) << "several rows";

    SelectRows(list, {3, 1, 2});
    EXPECT_EQ(ui::SelectedLinesText(list), "2\tPÂTISSERIE\n3\tNO SALE\n4\tCLERK 2\n");
    SelectRows(list, {0});
    EXPECT_EQ(ui::SelectedLinesText(list), "1\tCASH\n");

    QGuiApplication::clipboard()->setText("kept");
    list.clearSelection();
    ui::CopySelectedLines(list);
    EXPECT_EQ(Clipboard(), "kept") << "nothing selected, nothing copied";
}

TEST(ListCopyTest, OneColumnListCopiesItsLinesWithTheirBlanks) {
    EnsureApplication();
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Plain, nullptr);
    list.Model().Load([](LineStore& lines) {
        lines.AppendLine("GROUP BY TIME PERIOD    ");
        lines.AppendLine("");
        lines.AppendLine(
            "TOTAL        12   \x80"
            "4.50");
    });
    list.selectAll();
    EXPECT_EQ(ui::SelectedLinesText(list), "GROUP BY TIME PERIOD    \n\nTOTAL        12   €4.50\n");
}

// The next line from `current` that holds `text`, as the find bar steps to it.
std::optional<int> FindNextRow(const LineStore& lines, int current, const char* text,
                               bool backwards = false) {
    ui::ReportListModel model(lines.Columns());
    model.Load([&](LineStore& shown) { shown = lines; });
    return ui::StepToMatch(ui::MatchingRows(model, QString::fromUtf8(text)), current, backwards);
}

TEST(FindNextRowTest, NextLineHoldingTheTextAnyCaseGoingRound) {
    LineStore plain;
    for (const char* text : {"CASH SALE", "P\xC2TISSERIE 3", "cash back", "NO SALE"}) {
        plain.AppendLine(text);
    }
    LineStore numbered(2);
    numbered.AppendRow("12", "NO SALE");
    numbered.AppendRow("13", "ITEM 12");
    struct Case {
        const LineStore& lines;
        int current;
        const char* text;
        std::optional<int> found;
        bool backwards = false;
    };
    for (const Case& c : {
             Case{plain, -1, "cash", 0},         // nothing current: from the first line
             Case{plain, 0, "CASH", 2},          // the next one, any case
             Case{plain, 2, "Cash", 0},          // round from the last to the first
             Case{plain, 1, "pât", 1},           // the current line itself, after all others
             Case{plain, 1, "pat", 1},           // without its accent
             Case{plain, 3, "sale", 0},          //
             Case{plain, 0, "SALES", {}},        // held nowhere
             Case{plain, 0, "", {}},             // nothing to find
             Case{numbered, -1, "12", 1},        // the text column, not the number
             Case{numbered, 7, "sale", 0},       // a current row past the end starts at the top
             Case{plain, 2, "cash", 0, true},    // Shift+Enter: the one before
             Case{plain, 0, "cash", 2, true},    // round from the first to the last
             Case{plain, -1, "sale", 3, true},   // nothing current: from the last line
             Case{plain, 0, "SALES", {}, true},  //
         }) {
        EXPECT_EQ(FindNextRow(c.lines, c.current, c.text, c.backwards), c.found)
            << c.current << " " << c.text << (c.backwards ? " backwards" : "");
    }
    EXPECT_EQ(FindNextRow(LineStore(), -1, "x"), std::nullopt);
}

TEST(FindBarTest, NoLineHoldingTheTextKeepsTheSelectionAndMarksTheField) {
    EnsureApplication();
    QWidget window;
    auto* list = new ui::ReportListCtrl(ui::ReportListCtrl::Style::Plain, &window);
    list->setGeometry(0, 0, 300, 200);
    list->Model().Load([](LineStore& lines) {
        lines.AppendLine("BREAD");
        lines.AppendLine("MILK");
    });
    ui::FindBar find(*list, &window);
    find.Open();
    list->setCurrentIndex(list->Model().index(1, 0));
    const QColor normal = find.palette().color(QPalette::Base);

    find.setText("butter");
    EXPECT_FALSE(find.FindNext());
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_NE(find.palette().color(QPalette::Base), normal);

    find.setText("bread");
    EXPECT_TRUE(find.FindNext());
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(find.palette().color(QPalette::Base), normal);
}

}  // namespace
}  // namespace ecr::test
