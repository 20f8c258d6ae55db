#include "core/ReportTables.h"

#include <gtest/gtest.h>

#include <string>

namespace ecr {
namespace {

TEST(ReportTables, CellsAreWindows1252Bytes) {
    EXPECT_EQ(ColumnWords(9, ColumnWord::Amount),
              "BEL\xD8"
              "B");
    EXPECT_EQ(ColumnWords(11, ColumnWord::Group), "RYHM\xC4\"");
    EXPECT_EQ(ReportWord(5), "RELAT\xD3RIO");
    EXPECT_EQ(ClerkLabel(11), "MYYJ\xC4 ");
    EXPECT_EQ(DescriptorHeading(5), "  DESCRI\xC7\xC3O             QTD        TOTAL");
    EXPECT_EQ(StockHeading(5), "                 #           DESCRI\xC7\xC3O        QTD");
    EXPECT_EQ(StockColumnWords(5, StockColumnWord::Descriptor), "DESCRI??O");
}

TEST(ReportTables, HeadingsKeepTheirWidths) {
    for (int language = 0; language < 12; ++language) {
        SCOPED_TRACE(language);
        EXPECT_EQ(PeriodHeading(language).size(), 40u);
        EXPECT_EQ(StockHeading(language).size(), 49u);
        const std::size_t descriptorWidth = language == 0 || language == 5 ? 40u : 41u;
        EXPECT_EQ(DescriptorHeading(language).size(), descriptorWidth);
    }
    EXPECT_EQ(PeriodHeading(5), "TIME PERIOD     QTD        TOTAL AV/TRNS");
    EXPECT_EQ(DescriptorHeading(9), "  DESCRIPTOR           COUNT        TOTAL");
}

TEST(ReportTables, RowsDifferWhereTheRegisterDiffers) {
    EXPECT_EQ(ColumnWords(6, ColumnWord::Time), "TIEMPO");
    EXPECT_EQ(ColumnWords(10, ColumnWord::Date), "DATUM");
    EXPECT_EQ(StockColumnWords(10, StockColumnWord::Time), "TID");
    EXPECT_EQ(StockColumnWords(11, StockColumnWord::Number), "NO.");
    EXPECT_EQ(HourgridTitle(9), "VGR PR. TIDSZONE");
    EXPECT_EQ(ShelfcountTitle(6), "EXISTENCIA CODIGOS");
    EXPECT_EQ(JournalTitle(11), "ELEKTRONINEN TARKKAILU");
    EXPECT_EQ(KeytrailTitle(9), "LOG FIL");
    EXPECT_EQ(ReportWord(8), "BERICHT");
    EXPECT_EQ(ModeName(11, 3), "REG MODE");
    EXPECT_EQ(ModeName(0, 6), "S MODE");
}

TEST(ReportTables, LanguageOutsideTheTableReadsRowZero) {
    for (int language : {-1, 12, 13, 1000}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(ColumnWords(language, ColumnWord::Period), "PERIOD");
        EXPECT_EQ(StockColumnWords(language, StockColumnWord::Descriptor), "DESCRIPTOR");
        EXPECT_EQ(ShelfcountTitle(language), "PLU STOCK");
        EXPECT_EQ(DescriptorHeading(language), "  DESCRIPTOR          COUNT        TOTAL");
        EXPECT_EQ(ClerkLabel(language), "EMPLOYEE");
    }
}

TEST(ReportTables, ModeEntryOutsideTheTableIsEmpty) {
    EXPECT_EQ(ModeName(0, -1), "");
    EXPECT_EQ(ModeName(0, 7), "");
}

}  // namespace
}  // namespace ecr
