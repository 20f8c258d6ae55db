#include "grouptime/GroupSheet.h"

#include <gtest/gtest.h>

#include "GroupFolder.h"
#include "support/RecordingSheet.h"

namespace ecr::grouptime {
namespace {

using ecr::test::RecordedBorder;
using ecr::test::RecordingSheet;
using test::GroupFolder;
using test::MessageLog;
using test::RecordBytes;

// The times are packed digits in the order start hour, start minute, end hour, end minute: 0x09,
// 0x00, 0x09, 0x59 shows as "09:00 - 09:59".
constexpr std::array<int, 4> kNine = {0x09, 0x00, 0x09, 0x59};
constexpr std::array<int, 4> kTen = {0x10, 0x00, 0x10, 0x59};

// A cell as the test compares it: a text, a number, or nothing.
RecordingSheet::Cell CellAt(const RecordingSheet& sheet, int row, int column) {
    // A cell that was never written compares equal to an empty Cell, so tests can ask for a blank
    // row without the lookup failing.
    const auto it = sheet.cells.find({row, column});
    return it == sheet.cells.end() ? RecordingSheet::Cell{} : it->second;
}
RecordingSheet::Cell Text(const char* text) {
    return std::string(text);
}
RecordingSheet::Cell Number(double value) {
    return value;
}

class GroupSheetTest : public ::testing::Test {
  protected:
    void Fill() { FillGroupSheet(settings, state, sheet, messages); }

    GroupFolder folder;
    ReportSettings settings;
    GroupReportState state{{"wide date", "title", "wide counter"}, "2.50", "-12.30", "", {}};
    RecordingSheet sheet;
    MessageLog messages;
};

TEST_F(GroupSheetTest, PutsPeriodsAndGroupsInFourColumns) {
    folder.Groups({"BREAD", "MILK", "COFFEE"})
        .Period(kNine, 0x02,
                RecordBytes().Period(250, 12345).Group(0, 150, 500).Group(2, 100, -1230));
    settings = folder.Write();
    settings.zeroSkipExcel = 1;
    Fill();
    EXPECT_EQ(sheet.Text(1, 1), "wide date");
    EXPECT_EQ(sheet.Text(2, 1), "title");
    EXPECT_EQ(sheet.Text(3, 1), "wide counter");
    EXPECT_EQ(sheet.Text(4, 1), "PERIOD");
    EXPECT_EQ(sheet.Text(4, 2), "GROUP");
    EXPECT_EQ(sheet.Text(4, 3), "COUNT");
    EXPECT_EQ(sheet.Text(4, 4), "AMOUNT");
    EXPECT_EQ(sheet.widths, (std::map<int, double>{{1, 4}, {2, 20}}));

    EXPECT_EQ(CellAt(sheet, 5, 1), Text("09:00 - 09:59"));
    EXPECT_EQ(CellAt(sheet, 5, 3), Number(2.5));
    EXPECT_EQ(CellAt(sheet, 5, 4), Number(123.45));
    EXPECT_EQ(CellAt(sheet, 6, 2), Text("BREAD"));
    EXPECT_EQ(CellAt(sheet, 6, 3), Number(1.5));
    EXPECT_EQ(CellAt(sheet, 6, 4), Number(5));
    EXPECT_EQ(CellAt(sheet, 7, 2), Text("COFFEE"));
    EXPECT_EQ(CellAt(sheet, 7, 3), Number(1));
    EXPECT_EQ(CellAt(sheet, 7, 4), Number(-12.3));
    // A weighed count shows its decimals, a whole one stays whole.
    EXPECT_EQ(sheet.formats.at({5, 3}), "0.00");
    EXPECT_EQ(sheet.formats.at({6, 3}), "0.00");
    EXPECT_EQ(sheet.formats.count({7, 3}), 0u);
    for (int row : {5, 6, 7, 9}) {
        EXPECT_EQ(sheet.formats.at({row, 4}), "0.00") << row;
    }
    EXPECT_EQ(CellAt(sheet, 8, 1), RecordingSheet::Cell{});
    EXPECT_EQ(CellAt(sheet, 9, 1), Number(1));
    EXPECT_EQ(CellAt(sheet, 9, 2), Text("TOTAL"));
    EXPECT_EQ(CellAt(sheet, 9, 3), Number(2.5));
    EXPECT_EQ(CellAt(sheet, 9, 4), Number(-12.3));
    EXPECT_EQ(sheet.borders,
              (std::vector<RecordedBorder>{{4, 1, 4, kLineStyleDouble, kBorderWeightThick},
                                           {7, 1, 4, kLineStyleBlockEnd, kBorderWeightThin}}));
    EXPECT_TRUE(messages.texts.empty());
}

// Weighed counts keep their hundredths, so that the column sums to the period's count as the
// screen and CSV show it (2.12 + 5.60 + 8.14 = 15.86, never 2 + 5 + 8).
TEST_F(GroupSheetTest, WeighedCountsKeepTheirDecimals) {
    folder.Groups({"CHEESE", "APPLES", "COFFEE", "BREAD", "SALT", "TEA"})
        .Period(kNine, 0x02,
                RecordBytes()
                    .Period(1872, 100000)
                    .Group(0, 212, 1000)
                    .Group(1, 560, 1000)
                    .Group(2, 814, 1000)
                    .Group(3, -150, -1000)
                    .RawGroup(4, {0x00, 0x00, 0x01, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x0C})
                    .Group(5, 300, 600));
    settings = folder.Write();
    settings.zeroSkipExcel = 1;
    Fill();
    const struct {
        int row;
        double count;
        bool decimals;
    } rows[] = {{5, 18.72, true}, {6, 2.12, true},  {7, 5.6, true}, {8, 8.14, true},
                {9, -1.5, true},  {10, -0.1, true}, {11, 3, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(CellAt(sheet, r.row, 3), Number(r.count));
        EXPECT_EQ(sheet.formats.count({r.row, 3}), r.decimals ? 1u : 0u);
    }
}

TEST_F(GroupSheetTest, ZeroSuppressionLeavesOutZeroRecordsAndGroups) {
    folder.Groups({"BREAD"})
        .Period(kNine, 0x02, RecordBytes())
        .Period(kTen, 0x02, RecordBytes().Period(100, 100))
        .Period({0x99, 0x99, 0x99, 0x99}, 0x00, RecordBytes().Group(0, 100, 100));
    settings = folder.Write();
    settings.zeroSkipExcel = 1;
    Fill();
    // The zero record gives no rows; a period whose groups are all zero has its row, the
    // border under it and one empty row. Flags and undefined times are not looked at.
    EXPECT_EQ(CellAt(sheet, 5, 1), Text("10:00 - 10:59"));
    EXPECT_EQ(CellAt(sheet, 6, 1), RecordingSheet::Cell{});
    EXPECT_EQ(CellAt(sheet, 7, 1), Text("99:99 - 99:99"));
    EXPECT_EQ(CellAt(sheet, 7, 3), Number(0));
    EXPECT_EQ(CellAt(sheet, 8, 2), Text("BREAD"));
    // Skipped records still count in the index: three records were read although two have rows.
    EXPECT_EQ(CellAt(sheet, 10, 1), Number(3));
    // One border under the heading and one under each of the two periods shown.
    EXPECT_EQ(sheet.borders.size(), 3U);
    EXPECT_EQ(sheet.borders[1].row, 5);
    EXPECT_EQ(sheet.borders[2].row, 8);
}

TEST_F(GroupSheetTest, WithoutZeroSuppressionEveryRecordShowsAll99Groups) {
    folder.AllGroups().Period(kNine, 0x00, RecordBytes());
    settings = folder.Write();
    Fill();
    // The period takes row 5, so its 99 groups fill rows 6 to 104. Row 105 stays empty and TOTAL
    // lands in row 106.
    EXPECT_EQ(CellAt(sheet, 5 + 99, 2), Text("G99"));
    EXPECT_EQ(CellAt(sheet, 5 + 99, 4), Number(0));
    EXPECT_EQ(CellAt(sheet, 5 + 101, 2), Text("TOTAL"));
}

TEST_F(GroupSheetTest, AMissingTimePeriodProgramGivesTheHeadingAndTheTotalRow) {
    folder.Groups({"BREAD"}).Period(kNine, 0x02, RecordBytes().Period(100, 100));
    settings = folder.Write();
    std::filesystem::remove(settings.timePeriodFile);
    Fill();
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"FILE OPEN ERROR : " + settings.timePeriodFile});
    EXPECT_EQ(CellAt(sheet, 5, 1), Number(0));
    EXPECT_EQ(CellAt(sheet, 5, 2), Text("TOTAL"));
    // Three title lines, four column headings and the four cells of the TOTAL row; nothing else
    // may be written.
    EXPECT_EQ(sheet.cells.size(), 3U + 4 + 4);
}

TEST_F(GroupSheetTest, AMissingGroupProgramIsReportedForEveryPeriodBlock) {
    folder.Groups({"BREAD"})
        .Period(kNine, 0x02, RecordBytes().Period(100, 100).Group(0, 100, 100))
        .Period(kTen, 0x02, RecordBytes().Period(100, 100).Group(0, 100, 100));
    settings = folder.Write();
    settings.zeroSkipExcel = 1;
    std::filesystem::remove(settings.groupFile);
    Fill();
    // The failed read ends the groups of its block but not the periods, so the second period
    // reports it again. Each block is then its own row and an empty one: rows 5 and 7, with TOTAL
    // in row 9.
    EXPECT_EQ(messages.texts.size(), 2U);
    EXPECT_EQ(CellAt(sheet, 5, 1), Text("09:00 - 09:59"));
    EXPECT_EQ(CellAt(sheet, 7, 1), Text("10:00 - 10:59"));
    EXPECT_EQ(CellAt(sheet, 9, 1), Number(2));
}

TEST_F(GroupSheetTest, AnAmountThatCannotBeConvertedEndsThePeriods) {
    // The middle record's count is sound, but its amount ends in 0x0E where a sign such as 0x0C
    // belongs. The third record is good, and shows that the loop does not go on past the failure.
    folder.Groups({"BREAD"})
        .Period(kNine, 0x02, RecordBytes().Period(100, 100))
        .Period(kTen, 0x02, RecordBytes().RawPeriod({0, 0, 0x10, 0x0C, 0, 0, 0, 0x10, 0x0E}))
        .Period(kNine, 0x02, RecordBytes().Period(100, 100));
    settings = folder.Write();
    settings.zeroSkipExcel = 1;
    Fill();
    // The TOTAL row takes the row where the loop stopped, with the index of its period.
    EXPECT_EQ(CellAt(sheet, 7, 1), Number(1));
    EXPECT_EQ(CellAt(sheet, 7, 2), Text("TOTAL"));
    EXPECT_EQ(CellAt(sheet, 9, 1), RecordingSheet::Cell{});
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(GroupSheetTest, TheHeadingWordsFollowTheLanguage) {
    // No periods are added, so the TOTAL row follows the heading directly in row 5.
    settings = folder.Write();
    settings.languageIndex = 5;
    state = {};
    Fill();
    EXPECT_EQ(sheet.Text(4, 1), "PERIODO");
    EXPECT_EQ(sheet.Text(4, 2), "GROUP");
    EXPECT_EQ(sheet.Text(4, 3), "QTD.");
    EXPECT_EQ(sheet.Text(4, 4), "TOTAL");
    // Before any build the TOTAL figures are empty cells.
    EXPECT_EQ(CellAt(sheet, 5, 3), RecordingSheet::Cell{});
}

}  // namespace
}  // namespace ecr::grouptime
