#include "stock/StockSheet.h"

#include <gtest/gtest.h>

#include <string>

#include "StockFixtures.h"
#include "output/LineStore.h"
#include "support/RecordedMessages.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"

namespace ecr::stock {
namespace {

using test::Join;
using test::StockRecord;

class StockSheetTest : public testing::Test {
  protected:
    StockSheetTest() {
        settings.reportFile = folder.File("STOCK001.REP");
        settings.descriptorFile = folder.File("plu.pgm");
        settings.hasDescriptor = 0;
        // Has to equal the size of the PLU records that the first test writes.
        state.pluRecordSize = 29;
        state.headerLines = {"wide date", "PLU STOCK REPORT", "wide counter"};
    }

    test::TempFolder folder;
    ReportSettings settings;
    StockReportState state;
    test::RecordingSheet sheet;
    test::RecordedMessages messages;
};

TEST_F(StockSheetTest, HeaderCellsHeadingAndOneRowPerShownRecord) {
    folder.Write("plu.pgm", test::PluRecord(123, "=COLA", 29));
    folder.Write("STOCK001.REP", Join({StockRecord(123, {0x00, 0x00, 0x12, 0x50}),
                                       StockRecord(9, {0x00, 0x00, 0x00, 0x00}),
                                       StockRecord(77, {0x00, 0x00, 0x00, 0x5D})}));
    settings.zeroSkipScreen = 0;  // the workbook honours its own switch
    ASSERT_TRUE(ExportStockSheet(settings, state, sheet, messages));

    using Cell = test::RecordingSheet::Cell;
    // Code 9 has a zero count and leaves no gap, so code 77 moves up to row 6. Codes and
    // descriptors are text, "=COLA" included, and counts are numbers. Doubles are compared exactly
    // here, so the expected ones are computed from hundredths, as 1250 * 0.01, instead of being
    // written out.
    const std::map<test::RecordingSheet::Key, Cell> expected = {
        {{1, 1}, Cell(std::string("wide date"))},
        {{2, 1}, Cell(std::string("PLU STOCK REPORT"))},
        {{3, 1}, Cell(std::string("wide counter"))},
        {{4, 1}, Cell(std::string("NO."))},
        {{4, 2}, Cell(std::string("DESCRIPTOR"))},
        {{4, 3}, Cell(std::string("COUNT"))},
        {{5, 1}, Cell(std::string("123"))},
        {{5, 2}, Cell(std::string("=COLA"))},
        {{5, 3}, Cell(1250 * 0.01)},
        {{6, 1}, Cell(std::string("77"))},
        {{6, 2}, Cell(std::string())},
        {{6, 3}, Cell(-5 * 0.01)},
    };
    EXPECT_EQ(sheet.cells, expected);
    EXPECT_EQ(sheet.widths, (std::map<int, double>{{1, 4.0}, {2, 20.0}}));
    EXPECT_EQ(sheet.borders,
              (std::vector<test::RecordedBorder>{{4, 1, 3, kLineStyleDouble, kBorderWeightThick}}));
    EXPECT_TRUE(sheet.formats.empty());
}

TEST_F(StockSheetTest, ZeroCountsAppearWithoutZeroSkip) {
    folder.Write("STOCK001.REP",
                 Join({StockRecord(9, {0, 0, 0, 0}), StockRecord(8, {0, 0, 0, 0x0D})}));
    settings.zeroSkipExcel = 0;
    ASSERT_TRUE(ExportStockSheet(settings, state, sheet, messages));
    EXPECT_EQ(sheet.Text(5, 1), "9");
    EXPECT_EQ(sheet.cells.at({6, 3}), test::RecordingSheet::Cell(0.0));
}

TEST_F(StockSheetTest, GermanColumnWords) {
    folder.Write("STOCK001.REP", sample::Bytes(12, 0));  // no complete record
    settings.languageIndex = 8;
    ASSERT_TRUE(ExportStockSheet(settings, state, sheet, messages));
    EXPECT_EQ(sheet.Text(4, 1), "NO.");
    EXPECT_EQ(sheet.Text(4, 2), "TEXT");
    EXPECT_EQ(sheet.Text(4, 3), "COUNT");
    // 12 bytes are one short of a record, so only three header cells and three column words
    // remain.
    EXPECT_EQ(sheet.cells.size(), 6u);
}

TEST_F(StockSheetTest, AReportThatCannotBeOpenedDiscardsTheWorkbook) {
    // No "STOCK001.REP" was written to the folder, so there is nothing to open.
    EXPECT_FALSE(ExportStockSheet(settings, state, sheet, messages));
}

}  // namespace
}  // namespace ecr::stock
