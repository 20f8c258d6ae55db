/*
 * Checks the arithmetic that places a line list on printed pages: how many pages a count needs,
 * which cells a page holds and where each stands. Positions are in twips and grow more negative
 * down the page.
 */
#include "output/PrintLayout.h"

#include <gtest/gtest.h>

namespace ecr {
namespace {

LineStore Lines(int columns, int count) {
    LineStore lines(columns);
    for (int i = 0; i < count; ++i) {
        lines.AppendRow(std::to_string(i), "line " + std::to_string(i));
    }
    return lines;
}

TEST(PrintLayout, PagesHoldFiftyFiveLines) {
    struct Case {
        std::size_t lines;
        int pages;
    };
    // The counts lie on both sides of each page break: 55 lines fill one page, 56 need a second,
    // and no lines need no page.
    for (const Case& c :
         {Case{0, 0}, Case{1, 1}, Case{55, 1}, Case{56, 2}, Case{110, 2}, Case{111, 3}}) {
        EXPECT_EQ(PrintPageCount(c.lines), c.pages) << c.lines;
    }
    const LineStore lines = Lines(1, 56);
    const auto first = PrintPageCells(lines, 1);
    ASSERT_EQ(first.size(), 55u);
    EXPECT_EQ(first.front().rect, (TwipsRect{500, -1500, 6500, -1750}));
    EXPECT_EQ(first.back().rect, (TwipsRect{500, -15000, 6500, -15250}));
    const auto second = PrintPageCells(lines, 2);
    ASSERT_EQ(second.size(), 1u);
    // The row counts through the whole list, while the position starts again at the top.
    EXPECT_EQ(second.front().row, 55u);
    EXPECT_EQ(second.front().rect.top, -1500);
    EXPECT_TRUE(PrintPageCells(lines, 3).empty());
}

TEST(PrintLayout, TwoColumnListsPrintNumberAndText) {
    const auto cells = PrintPageCells(Lines(2, 2), 1);
    // Two rows of two columns, row by row: cells 0 and 1 are row 0, cells 2 and 3 are row 1.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].rect, (TwipsRect{500, -1500, 1200, -1750}));
    EXPECT_EQ(cells[0].column, 0);
    EXPECT_EQ(cells[1].rect, (TwipsRect{1200, -1500, 6500, -1750}));
    EXPECT_EQ(cells[3].row, 1u);
    EXPECT_EQ(cells[3].rect.top, -1750);
}

TEST(PrintLayout, HeaderNamesTheReportWhereThereIsOne) {
    EXPECT_EQ(PrintHeader("VGR PR. TIDSZONE", "GR_TM001.REP"), "  VGR PR. TIDSZONE : GR_TM001.REP");
    EXPECT_EQ(PrintHeader("KEYTRAIL", ""), "  KEYTRAIL");
}

}  // namespace
}  // namespace ecr
