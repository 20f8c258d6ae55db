// The report list: Windows-1252 lines turned into screen text, grey odd rows, the two column
// styles, and a million journal lines without a widget or a text per line.
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include "UiTestSupport.h"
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

}  // namespace
}  // namespace ecr::test
