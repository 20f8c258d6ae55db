// Inputs the fuzz targets found going wrong, each rebuilt byte by byte as the smallest case that
// shows it. The faults showed under the sanitizers; the expectations hold in every build.
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <filesystem>
#include <span>

#include "output/xlsx/XlsxSheet.h"
#include "register/RegisterRecords.h"
#include "sample/Bytes.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;

// A group record read into a buffer of no bytes: a held file copied zero bytes from a null
// address.
TEST(FuzzFindings, ARecordReadIntoAnEmptyBufferReadsNothing) {
    test::TempFolder folder;
    Bytes table(12, 0);                                    // entry 0: unused
    sample::AppendBytes(table, {0x63, 0x00, 0x18, 0x00});  // file 1: 99 records of 24 bytes
    table.resize(24, 0);
    Bytes groups;
    for (int record = 0; record < 6; ++record) {
        sample::AppendText(groups, "GROUP", 24);
    }
    const std::string tablePath = folder.Write("file_tab.pgm", table);
    const std::string groupPath = folder.Write("group.pgm", groups);

    test::RecordedMessages messages;
    RegisterRecords records(tablePath, messages);
    EXPECT_TRUE(records.ReadRegisterRecord(1, 5, groupPath, std::span<std::uint8_t>()).ok());
    std::array<std::uint8_t, 2> two{};
    EXPECT_TRUE(records.ReadRegisterRecord(1, 5, groupPath, two).ok());
    EXPECT_EQ(two, (std::array<std::uint8_t, 2>{'G', 'R'}));
    EXPECT_TRUE(messages.texts.empty());
}

// A file table claiming 18,501 periods: with zeros not skipped the workbook fill writes 101
// rows for each, 1.9 million in all, and the sheet kept every cell past the worksheet's last
// row (nearly a gigabyte for 32,767 periods) only to refuse them when saved.
TEST(FuzzFindings, AWorkbookPastItsLastRowKeepsNoMoreCells) {
    constexpr int kLastRow = 1048576;
    XlsxSheet sheet;
    sheet.SetText(1, 1, "DATE");
    const std::size_t before = ::mallinfo2().uordblks;
    for (int row = kLastRow + 1; row <= kLastRow + 50000; ++row) {
        sheet.SetText(row, 2, "VEGETABLES");
        sheet.SetNumber(row, 3, 12);
        sheet.SetNumberFormat(row, 4, "0.00");
        sheet.SetBottomBorder(row, 1, 4, kLineStyleBlockEnd, kBorderWeightThin);
    }
    EXPECT_LT(::mallinfo2().uordblks - before, std::size_t{64} << 10);

    test::TempFolder folder;
    const Status saved = sheet.SaveAs(folder.File("report.xlsx"));
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.message(),
              "the report has more rows than a worksheet can hold (1048576): nothing is written "
              "to " +
                  folder.File("report.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("report.xlsx")));
}

}  // namespace
}  // namespace ecr
