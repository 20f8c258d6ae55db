// The report list: Windows-1252 lines turned into screen text, grey odd rows, the two column
// styles, a million journal lines without a widget or a text per line, and rows beyond what an
// int counts in pixels reached by the scroll bar, the keys and the mouse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <string>

#include "UiTestSupport.h"
#include "core/LineSource.h"
#include "ui/window/ReportListCtrl.h"

namespace ecr::test {
namespace {

class ReportListTest : public ::testing::Test {
  protected:
    ReportListTest() { EnsureApplication(); }
};

TEST_F(ReportListTest, OddRowsAreGreyWithBlackTextEvenOnesThePalettesAndBytesBecomeCharacters) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Plain, nullptr);
    list.Model().Load([](LineStore& lines) {
        lines.AppendLine(
            "TOTAL \x80"
            "12.50");
        lines.AppendLine("CR\xC8ME");
        lines.AppendLine("third");
    });
    const ui::ReportListModel& model = list.Model();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "TOTAL €12.50");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "CRÈME");
    for (int row = 0; row < 3; ++row) {
        const QVariant background = model.data(model.index(row, 0), Qt::BackgroundRole);
        const QVariant text = model.data(model.index(row, 0), Qt::ForegroundRole);
        if (row % 2 == 1) {
            EXPECT_EQ(background.value<QColor>(), QColor(220, 220, 220)) << row;
            EXPECT_EQ(text.value<QColor>(), QColor(Qt::black)) << row;
        } else {  // the palette's own, readable already
            EXPECT_EQ(background.value<QColor>(), list.palette().color(QPalette::Base)) << row;
            EXPECT_EQ(text.value<QColor>(), list.palette().color(QPalette::Text)) << row;
        }
    }
}

TEST_F(ReportListTest, PlainListHasOneHeaderlessColumnTheClientWidthLessTheScrollBar) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Plain, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    EXPECT_FALSE(list.horizontalHeader()->isVisibleTo(&list));
    EXPECT_EQ(list.columnWidth(0), 400 - 2 * list.frameWidth() - 18);
    EXPECT_FALSE(list.showGrid());
}

TEST_F(ReportListTest, NumberedListHasARightAlignedNumberColumnAndGridLines) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.Model().Load([](LineStore& lines) { lines.AppendRow("7", "NO SALE"); });
    const ui::ReportListModel& model = list.Model();
    EXPECT_EQ(list.columnWidth(0), 30);
    EXPECT_EQ(list.columnWidth(1), 400 - 2 * list.frameWidth() - 45);
    EXPECT_TRUE(list.showGrid());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    const int alignment = model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt();
    EXPECT_TRUE(alignment & Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "NO SALE");
}

TEST_F(ReportListTest, NumberColumnFitsTheLastNumberOfTheList) {
    struct Case {
        const char* lastNumber;
        bool wider;
    };
    const Case cases[] = {{"7", false}, {"999", false}, {"1000", true}, {"1234567", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastNumber);
        ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
        list.setGeometry(0, 0, 400, 300);
        list.SetUpColumns();
        list.Model().Load([&c](LineStore& lines) {
            lines.AppendRow("0", "TITLE");
            lines.AppendRow(c.lastNumber, "NO SALE");
        });
        const QFontMetrics metrics(list.font());
        const int extra =
            metrics.horizontalAdvance(c.lastNumber) - metrics.horizontalAdvance("999");
        EXPECT_EQ(list.columnWidth(0), c.wider ? 30 + extra : 30);
        EXPECT_EQ(list.columnWidth(1), 400 - 2 * list.frameWidth() - list.columnWidth(0) - 15);
    }
}

TEST_F(ReportListTest, UserWidensTheNumberColumnAndTheTextColumnFollowsTheListsWidth) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.show();
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    list.horizontalHeader()->resizeSection(0, 70);
    EXPECT_EQ(list.columnWidth(1), 400 - 2 * list.frameWidth() - 70 - 15);
    list.Model().Load([](LineStore& lines) { lines.AppendRow("1", "NO SALE"); });
    EXPECT_EQ(list.columnWidth(0), 70) << "a new load keeps the width the user gave";
    list.resize(600, 300);
    EXPECT_EQ(list.columnWidth(1), 600 - 2 * list.frameWidth() - 70 - 15);

    ui::ReportListCtrl plain(ui::ReportListCtrl::Style::Plain, nullptr);
    plain.setGeometry(0, 0, 400, 300);
    plain.SetUpColumns();
    plain.show();
    plain.resize(520, 300);
    EXPECT_EQ(plain.columnWidth(0), 520 - 2 * plain.frameWidth() - 18);
}

TEST_F(ReportListTest, AMillionLinesLoadWithFixedRowsAndScrollToTheEnd) {
    constexpr int kRows = 1'000'000;
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.Model().Load([](LineStore& lines) {
        for (int row = 0; row < kRows; ++row) {
            lines.AppendRow(std::to_string(row), "BREAD                      1        2.45");
        }
    });
    list.show();
    ASSERT_EQ(list.Model().rowCount(), kRows);
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    const int rowHeight = list.rowHeight(0);
    EXPECT_EQ(list.rowHeight(kRows - 1), rowHeight);

    list.scrollToBottom();
    const int lastShown = list.rowAt(list.viewport()->height() - 1);
    EXPECT_GT(lastShown, kRows - 100);
    EXPECT_EQ(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
}

// Numbered lines made up as they are asked for: a list over a file of any length.
class CountedLines final : public LineSource {
  public:
    explicit CountedLines(std::size_t count) : count_(count) {}

    int Columns() const override { return 2; }
    std::size_t Count() const override { return count_; }
    std::string_view Text(std::size_t row, int column) const override {
        std::string& text = texts_[column == 0 ? 0 : 1];
        text = column == 0 ? std::to_string(row + 1) : "LINE " + std::to_string(row);
        return text;
    }
    const std::string& Caption() const override { return caption_; }

  private:
    std::size_t count_;
    mutable std::string texts_[2];
    std::string caption_;
};

void Press(QWidget& list, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&list, &press);
}

void Mouse(ui::ReportListCtrl& list, QEvent::Type type, int row,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPoint at = list.visualRect(list.Model().index(row, 1)).center();
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(list.viewport(), &event);
}

// The rows selected, as [first, last] ranges.
std::vector<std::pair<int, int>> SelectedRows(const ui::ReportListCtrl& list) {
    std::vector<std::pair<int, int>> rows;
    for (const QItemSelectionRange& range : list.selectionModel()->selection()) {
        EXPECT_EQ(range.left(), 0) << "whole rows";
        EXPECT_EQ(range.right(), 1) << "whole rows";
        rows.emplace_back(range.top(), range.bottom());
    }
    return rows;
}

using Rows = std::vector<std::pair<int, int>>;

TEST_F(ReportListTest, RowsPastWhatAnIntCountsInPixelsAreScrolledToPointedAtAndPaged) {
    // 17-pixel rows: 2^31 pixels end at row 126,322,567.
    constexpr int kRows = 200'000'000;
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.SetRowHeight(17);
    list.Model().ShowSource(std::make_shared<CountedLines>(kRows));
    list.show();
    ASSERT_EQ(list.Model().rowCount(), kRows);
    const int height = list.viewport()->height();
    const int page = height / 17;

    list.scrollToBottom();
    EXPECT_EQ(list.verticalScrollBar()->maximum(), kRows - page) << "the bar counts rows";
    EXPECT_EQ(list.rowAt(height - 1), kRows - 1);
    EXPECT_EQ(list.visualRect(list.Model().index(kRows - 1, 1)).top() + 17, height)
        << "the last row on the bottom edge";
    EXPECT_EQ(list.rowAt(height), -1);

    list.ShowRowAtTop(150'000'000);
    EXPECT_EQ(list.TopRow(), 150'000'000);
    EXPECT_EQ(list.currentIndex().row(), 150'000'000);
    EXPECT_EQ(list.indexAt({5, 2 * 17 + 3}).row(), 150'000'002);
    EXPECT_EQ(list.visualRect(list.Model().index(150'000'001, 0)).top(), 17);
    EXPECT_EQ(
        list.Model().data(list.indexAt({list.columnWidth(0) + 5, 1}), Qt::DisplayRole).toString(),
        "LINE 150000000");

    list.setFocus();
    Press(list, Qt::Key_PageDown);
    EXPECT_EQ(list.currentIndex().row(), 150'000'000 + page);
    Press(list, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(list), (Rows{{150'000'000 + page, kRows - 1}}));
    EXPECT_EQ(list.rowAt(height - 1), kRows - 1) << "the end is shown";
    Press(list, Qt::Key_Home);
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(list.TopRow(), 0);
    EXPECT_EQ(SelectedRows(list), (Rows{{0, 0}}));
}

TEST_F(ReportListTest, KeysAndTheMouseMoveTheCurrentRowAndSelectWholeRows) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.SetRowHeight(17);
    list.Model().ShowSource(std::make_shared<CountedLines>(1000));
    list.show();
    list.setFocus();
    const int page = list.viewport()->height() / 17;
    list.SelectFirstRow();
    list.setCurrentIndex(list.Model().index(0, 0));

    struct Step {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int current;
        Rows selected;
    };
    const Step steps[] = {
        {"up at the top stays", Qt::Key_Up, Qt::NoModifier, 0, {{0, 0}}},
        {"down", Qt::Key_Down, Qt::NoModifier, 1, {{1, 1}}},
        {"a page down", Qt::Key_PageDown, Qt::NoModifier, 1 + page, {{1 + page, 1 + page}}},
        {"Shift extends", Qt::Key_Down, Qt::ShiftModifier, 2 + page, {{1 + page, 2 + page}}},
        {"Ctrl moves alone", Qt::Key_Down, Qt::ControlModifier, 3 + page, {{1 + page, 2 + page}}},
        {"a page up", Qt::Key_PageUp, Qt::NoModifier, 3, {{3, 3}}},
        {"the end", Qt::Key_End, Qt::NoModifier, 999, {{999, 999}}},
        {"down at the end stays", Qt::Key_Down, Qt::NoModifier, 999, {{999, 999}}},
        {"the start with Shift", Qt::Key_Home, Qt::ShiftModifier, 0, {{0, 999}}},
        {"a move alone selects one row", Qt::Key_Down, Qt::NoModifier, 1, {{1, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Press(list, step.key, step.modifiers);
        EXPECT_EQ(list.currentIndex().row(), step.current);
        EXPECT_EQ(SelectedRows(list), step.selected);
        EXPECT_GE(list.currentIndex().row(), list.TopRow()) << "the current row is shown";
        EXPECT_LT(list.currentIndex().row(), list.TopRow() + page + 1)
            << "the current row is shown";
    }

    Mouse(list, QEvent::MouseButtonPress, 4);
    Mouse(list, QEvent::MouseButtonRelease, 4);
    EXPECT_EQ(SelectedRows(list), (Rows{{4, 4}}));
    Mouse(list, QEvent::MouseButtonPress, 7, Qt::ShiftModifier);
    Mouse(list, QEvent::MouseButtonRelease, 7, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(list), (Rows{{4, 7}}));
    Mouse(list, QEvent::MouseButtonPress, 9, Qt::ControlModifier);
    Mouse(list, QEvent::MouseButtonRelease, 9, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(list), (Rows{{4, 7}, {9, 9}}));
    Mouse(list, QEvent::MouseButtonPress, 2);
    Mouse(list, QEvent::MouseMove, 5);
    Mouse(list, QEvent::MouseButtonRelease, 5);
    EXPECT_EQ(SelectedRows(list), (Rows{{2, 5}})) << "a drag";
    EXPECT_EQ(list.currentIndex().row(), 5);

    const int top = list.TopRow();
    const QPointF at(50, 50);
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
    EXPECT_EQ(list.TopRow(), top + QApplication::wheelScrollLines()) << "the wheel's rows";
}

TEST_F(ReportListTest, RowsArePaintedInTheirColoursUnderGridLinesAndSelectedWhole) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.SetRowHeight(17);
    list.Model().Load([](LineStore& lines) {
        for (const char* text : {"CASH", "NO SALE", "VOID"}) {
            lines.AppendRow(std::to_string(lines.Count() + 1), text);
        }
    });
    list.show();
    list.selectionModel()->select(list.Model().index(2, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QImage shown = list.viewport()->grab().toImage();
    QStyleOption style;
    style.initFrom(&list);
    const QColor grid(
        static_cast<QRgb>(list.style()->styleHint(QStyle::SH_Table_GridLineColor, &style, &list)));
    const ui::ReportListModel& model = list.Model();
    const int right = list.columnWidth(0) + list.columnWidth(1) - 1;  // the text's grid line
    const int clear = right - 10;                                     // right of every text
    const QColor selected = list.palette().color(
        list.isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    struct Pixel {
        const char* what;
        QPoint at;
        QColor colour;
    };
    const Pixel pixels[] = {
        {"row 1", {clear, 8}, model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>()},
        {"row 2, grey", {clear, 17 + 8}, QColor(220, 220, 220)},
        {"row 3, selected", {clear, 2 * 17 + 8}, selected},
        {"the number of row 3, selected", {3, 2 * 17 + 8}, selected},
        {"the grid below row 1", {clear, 16}, grid},
        {"the grid below row 3", {clear, 3 * 17 - 1}, grid},
        {"the grid right of the numbers", {list.columnWidth(0) - 1, 8}, grid},
        {"the grid right of the text", {right, 8}, grid},
        {"below the rows", {clear, 3 * 17 + 5}, list.palette().color(QPalette::Base)},
        {"right of the columns", {right + 5, 8}, list.palette().color(QPalette::Base)},
    };
    for (const Pixel& pixel : pixels) {
        EXPECT_EQ(shown.pixelColor(pixel.at), pixel.colour) << pixel.what;
    }
}

TEST_F(ReportListTest, AssistiveTechnologyReadsTheRowsAsAListWithTheCurrentRowItsFocus) {
    ui::ReportListCtrl list(ui::ReportListCtrl::Style::Numbered, nullptr);
    list.setGeometry(0, 0, 400, 300);
    list.SetUpColumns();
    list.Model().ShowSource(std::make_shared<CountedLines>(50'000'000));
    list.show();
    QApplication::setActiveWindow(&list);
    list.setFocus();
    list.ShowRowAtTop(40'000'000);

    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->role(), QAccessible::List);
    EXPECT_EQ(shown->childCount(), 50'000'000);
    QAccessibleInterface* focus = shown->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name), "40000001 LINE 40000000");
    EXPECT_TRUE(focus->state().focused);
    EXPECT_TRUE(focus->state().selected);
    EXPECT_FALSE(focus->state().invisible);
    EXPECT_EQ(focus->parent(), shown);
    EXPECT_EQ(shown->indexOfChild(focus), 40'000'000);
    EXPECT_EQ(shown->child(40'000'000), focus) << "one interface for a row";

    const QRect third = list.visualRect(list.Model().index(40'000'002, 1));
    const QPoint onThird = list.viewport()->mapToGlobal(third.center());
    QAccessibleInterface* pointed = shown->childAt(onThird.x(), onThird.y());
    ASSERT_NE(pointed, nullptr);
    EXPECT_EQ(pointed->text(QAccessible::Name), "40000003 LINE 40000002");
    EXPECT_FALSE(pointed->state().selected);
    EXPECT_TRUE(pointed->rect().contains(onThird));
    EXPECT_TRUE(shown->child(0)->state().invisible) << "scrolled off";
    EXPECT_EQ(shown->child(50'000'000), nullptr);
}

}  // namespace
}  // namespace ecr::test
