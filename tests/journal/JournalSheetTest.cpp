/*
 * Checks how FillJournalSheet turns a journal file into sheet cells, borders, widths and bold
 * marks. The fixture writes a five-record journal, and the recording sheet and messages keep what
 * the fill sends them. LoadJournal and the fill share the JournalState: the load leaves the title
 * line there, and the fill puts it in the top cell, but the fill finds the records through
 * filePath and needs no load before it.
 */
#include "journal/JournalSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JournalBytes.h"
#include "journal/JournalLoad.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"

namespace ecr::journal {
namespace {

using test::JournalOf;
using test::RecordedBorder;
using test::RecordingSheet;

class RecordingMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

const RecordedBorder kTitleBorder{2, 1, 2, kLineStyleDouble, kBorderWeightThick};

class JournalSheetTest : public ::testing::Test {
  protected:
    JournalSheetTest() {
        // Mask 0x0041 has bits 0 and 6, so filter 0x0040 picks the first, third and fourth
        // records. The literal is split after \xAC because a hex escape would otherwise take in
        // the digit 3 that follows.
        state.filePath =
            folder.Write("ej_0001.rep", JournalOf({{"#000012 CLERK 01", 0x0041},
                                                   {"NO SALE", 0x0080},
                                                   {"VOID BREAD      \xAC-1.85", 0x0041},
                                                   {"\x14TOTAL\x14       \xAC"
                                                    "3.70",
                                                    0x0041},
                                                   {"=SUM(A1:A9)", 0x0400}}));
    }

    bool Fill(TypeFilter filter) { return FillJournalSheet(state, filter, sheet, messages); }
    // The subscript adds an empty cell where there is none, so a test for a missing cell has to
    // use count instead, or a later count of the cells would be wrong.
    RecordingSheet::Cell At(int row, int column) { return sheet.cells[{row, column}]; }

    test::TempFolder folder;
    JournalState state;
    RecordingSheet sheet;
    RecordingMessages messages;
};

TEST_F(JournalSheetTest, WritesTheFilteredLinesUnderTheTitleOfTheLastLoad) {
    LineStore list(2);
    ASSERT_TRUE(LoadJournal(state, TypeFilter{0x0040}, list));
    // The list and the sheet can be compared row by row only because both were given the same
    // filter.
    ASSERT_TRUE(Fill(TypeFilter{0x0040}));

    EXPECT_EQ(sheet.Text(1, 1), "ELECTRONIC JOURNAL REPORT");
    EXPECT_EQ(sheet.borders, std::vector<RecordedBorder>{kTitleBorder});
    EXPECT_EQ(sheet.widths, (std::map<int, double>{{1, 4}, {2, 40}}));
    // Rows 3, 4, 5 hold list rows 1, 2, 3 of the same filter.
    ASSERT_EQ(list.Count(), 4U);
    for (int row = 3; row <= 5; ++row) {
        // The number column holds a numeric cell, not text: sheet row 3 holds 1.0 and row 5 holds
        // 3.0.
        EXPECT_EQ(At(row, 1), RecordingSheet::Cell(double(row - 2))) << row;
        EXPECT_EQ(sheet.Text(row, 2), list.Text(static_cast<std::size_t>(row - 2), 1)) << row;
    }
    // Each 0x14 mark turns into a space and 0xAC into 0x80, so the text keeps its length.
    EXPECT_EQ(sheet.Text(5, 2),
              " TOTAL        \x80"
              "3.70");
    EXPECT_EQ(sheet.Text(4, 2), "VOID BREAD      \x80-1.85");
    // Only the line that held the double-width mark is bold.
    EXPECT_EQ(sheet.bold, (std::map<RecordingSheet::Key, bool>{{{5, 2}, true}}));
    // One title cell, then a number and a text for each of the three lines, makes seven.
    EXPECT_EQ(sheet.cells.size(), 1U + 3 * 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(JournalSheetTest, ALineThatLooksLikeAFormulaStaysText) {
    ASSERT_TRUE(Fill(TypeFilter{0x0400}));
    EXPECT_EQ(At(3, 2), RecordingSheet::Cell(std::string("=SUM(A1:A9)")));
}

TEST_F(JournalSheetTest, WithEveryBoxClearedOnlyTheTitleAndItsBorderAreWritten) {
    // No load runs here, so the title is set by hand.
    state.journalTitleLine = "CINTA ELECTRONICA INFORME";
    ASSERT_TRUE(Fill(TypeFilter{0}));
    EXPECT_EQ(sheet.cells.size(), 1U);
    EXPECT_EQ(sheet.Text(1, 1), "CINTA ELECTRONICA INFORME");
    EXPECT_EQ(sheet.borders, std::vector<RecordedBorder>{kTitleBorder});
    EXPECT_TRUE(sheet.widths.empty());
}

TEST_F(JournalSheetTest, BeforeAnyLoadTheTitleCellStaysEmpty) {
    ASSERT_TRUE(Fill(TypeFilter{}));
    EXPECT_EQ(sheet.cells.count({1, 1}), 0U);
    // The default filter lists all five records, which start at row 3, so the fifth stands in row
    // 7.
    EXPECT_EQ(sheet.Text(7, 2), "=SUM(A1:A9)");
}

TEST_F(JournalSheetTest, AJournalThatCannotBeOpenedStopsTheFillWithAMessage) {
    state.filePath = folder.File("gone.rep");
    EXPECT_FALSE(Fill(TypeFilter{}));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"FILE OPEN ERROR"});
    // A failed open must leave the sheet untouched, without even the title border.
    EXPECT_TRUE(sheet.cells.empty());
    EXPECT_TRUE(sheet.borders.empty());
}

}  // namespace
}  // namespace ecr::journal
