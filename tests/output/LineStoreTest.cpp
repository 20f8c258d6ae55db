#include "output/LineStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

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

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// Row i of a test: its number "07" and its text "ROW 07".
std::string NumberOf(std::size_t i) {
    return std::string(i < 10 ? "0" : "") + std::to_string(i);
}

std::string TextOf(std::size_t i) {
    return "ROW " + NumberOf(i);
}

struct LimitCase {
    const char* name;
    int columns;
    LineLimits limits;
    std::size_t kept;  // of 50 rows
};

TEST(LineStore, ARowPastALimitIsRefusedAndTheRowsBeforeStayWhole) {
    // A two-column row holds 8 bytes of text and two ends of 8 bytes; a one-column row 6 and 8.
    const LimitCase cases[] = {
        {"no limit", 2, {kNoLimit, kNoLimit}, 50},
        {"ten rows", 2, {10, kNoLimit}, 10},
        {"no rows", 1, {0, kNoLimit}, 0},
        {"the bytes of three rows", 1, {kNoLimit, 3 * 14}, 3},
        {"a byte short of three rows", 1, {kNoLimit, 3 * 14 - 1}, 2},
        {"the bytes of two rows and a half", 2, {kNoLimit, 2 * 24 + 12}, 2},
        {"fewer bytes than a row", 2, {kNoLimit, 23}, 0},
        {"rows and bytes, the rows first", 2, {4, 5 * 24}, 4},
        {"the bytes of two rows with their share elsewhere", 1, {kNoLimit, 2 * (14 + 10), 10}, 2},
        {"a byte short of that", 1, {kNoLimit, 2 * (14 + 10) - 1, 10}, 1},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineStore lines(c.columns);
        lines.SetLimits(c.limits);
        lines.SetCaption("BEFORE");
        std::size_t appended = 0;
        while (appended < 50 && lines.AppendRow(NumberOf(appended), TextOf(appended))) {
            ++appended;
        }
        EXPECT_EQ(appended, c.kept);
        EXPECT_EQ(lines.Refused(), c.kept < 50);
        // Once a row is refused the store takes nothing more: not an empty line, not a caption.
        if (lines.Refused()) {
            EXPECT_FALSE(lines.AppendLine(""));
            lines.SetCaption("AFTER");
            EXPECT_EQ(lines.Caption(), "BEFORE");
        }
        ASSERT_EQ(lines.Count(), c.kept);
        for (std::size_t i = 0; i < c.kept; ++i) {
            EXPECT_EQ(lines.Text(i, 0), c.columns == 2 ? NumberOf(i) : TextOf(i));
            EXPECT_EQ(lines.Text(i, c.columns - 1), TextOf(i));
        }
        lines.Clear();
        EXPECT_EQ(lines.Count(), 0u);
        EXPECT_FALSE(lines.Refused());
    }
}

TEST(LineStore, KeepsEveryRowAsItGrowsIntoMappedMemoryAndWhenCopied) {
    // About 12 MiB of texts and ends: the store grows from the heap into mapped memory.
    constexpr std::size_t kRows = 400'000;
    LineStore lines(2);
    for (std::size_t i = 0; i < kRows; ++i) {
        lines.AppendRow(std::to_string(i), "TEXT OF ROW " + std::to_string(i));
    }
    const LineStore copy = lines;
    const LineStore moved = std::move(lines);
    for (const LineStore* store : {&copy, &moved}) {
        ASSERT_EQ(store->Count(), kRows);
        for (std::size_t i = 0; i < kRows; i += 997) {
            ASSERT_EQ(store->Text(i, 0), std::to_string(i));
            ASSERT_EQ(store->Text(i, 1), "TEXT OF ROW " + std::to_string(i));
        }
        EXPECT_EQ(store->Text(kRows - 1, 1), "TEXT OF ROW " + std::to_string(kRows - 1));
    }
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

TEST(TextExport, ALargeReportIsWrittenInBlocksThatMakeTheWholeExport) {
    LineStore lines(2);
    std::string whole;
    for (std::size_t i = 0; i < 200'000; ++i) {
        lines.AppendRow(std::to_string(i), TextOf(i % 100));
        whole += TextOf(i % 100) + "\r\n";
    }
    std::string written;
    std::size_t blocks = 0;
    EXPECT_TRUE(WriteTextExport(lines, [&](std::string_view block) {
        written.append(block);
        ++blocks;
        return true;
    }));
    EXPECT_EQ(written, whole);
    EXPECT_GT(blocks, 1u);
    EXPECT_EQ(TextExportBytes(lines), whole);

    // A block that cannot be written, or a stop asked for, ends the export.
    EXPECT_FALSE(WriteTextExport(lines, [](std::string_view) { return false; }));
    EXPECT_FALSE(WriteTextExport(
        lines, [](std::string_view) { return true; },
        [](std::int64_t done, std::int64_t total) { return done < total / 2; }));
}

TEST(TextExport, TwoColumnListsWriteTheirTextColumn) {
    LineStore lines(2);
    lines.AppendRow("1", "CASH");
    lines.AppendRow("2", "NO SALE");
    EXPECT_EQ(TextExportBytes(lines), "CASH\r\nNO SALE\r\n");
}

}  // namespace
}  // namespace ecr
