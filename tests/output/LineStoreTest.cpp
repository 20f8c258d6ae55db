/*
 * Checks that LineStore gives back the bytes of each cell and that TextExportBytes writes one CR
 * LF line for each row. The export reads the same store, so the tests fill it first and then look
 * at either side.
 */
#include "output/LineStore.h"

#include <gtest/gtest.h>

#include "output/TextExport.h"

namespace ecr {
namespace {

TEST(LineStore, KeepsEachCellsBytes) {
    LineStore lines;
    lines.AppendLine("DATE       05/03/2010");
    lines.AppendLine("");
    // The length is given because a view made from the literal alone would end at the zero byte,
    // after "A".
    lines.AppendLine(std::string_view("A\0B", 3));
    ASSERT_EQ(lines.Count(), 3u);
    EXPECT_EQ(lines.Text(0), "DATE       05/03/2010");
    EXPECT_EQ(lines.Text(1), "");
    EXPECT_EQ(lines.Text(2), std::string_view("A\0B", 3));
    EXPECT_EQ(lines.Text(3), "");     // past the last row
    EXPECT_EQ(lines.Text(0, 1), "");  // a column the store does not have
}

TEST(LineStore, TwoColumnsHoldNumberAndText) {
    LineStore lines(2);
    lines.SetCaption("KEYTRAIL");
    lines.AppendRow("1", "REG MODE");
    lines.AppendRow("2", "3 EMPLOYEE IS SIGN ON");
    ASSERT_EQ(lines.Count(), 2u);
    EXPECT_EQ(lines.Text(1, 0), "2");
    EXPECT_EQ(lines.Text(1, 1), "3 EMPLOYEE IS SIGN ON");
    EXPECT_EQ(lines.Text(0, -1), "");
    // Clear drops the rows but keeps the caption.
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0u);
    EXPECT_EQ(lines.Caption(), "KEYTRAIL");
}

TEST(TextExport, EveryLineEndsInCrLf) {
    LineStore lines;
    EXPECT_EQ(TextExportBytes(lines), "");
    lines.AppendLine("TOTAL");
    lines.AppendLine("");
    // The literal is split because "\xD8B" would be read as one hexadecimal escape.
    lines.AppendLine(
        "BEL\xD8"
        "B");
    EXPECT_EQ(TextExportBytes(lines),
              "TOTAL\r\n\r\nBEL\xD8"
              "B\r\n");
}

TEST(TextExport, TwoColumnListsWriteTheirTextColumn) {
    LineStore lines(2);
    lines.AppendRow("1", "CASH");
    lines.AppendRow("2", "NO SALE");
    EXPECT_EQ(TextExportBytes(lines), "CASH\r\nNO SALE\r\n");
}

}  // namespace
}  // namespace ecr
