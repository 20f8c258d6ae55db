#include "output/xlsx/XlsxSheet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Cp1252.h"
#include "support/OutputReaders.h"
#include "support/StatusAssertion.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(XlsxSheet, CellsFormatsWidthsAndBordersReadBack) {
    test::TempFolder folder;
    XlsxSheet sheet;
    sheet.SetText(1, 1, "  DATE           05/03/2010");
    sheet.SetText(2, 1, "=SUM(A1:A3)");   // a text, never a formula
    sheet.SetText(3, 2, "CAF\xC9 \x80");  // Windows-1252: an accented letter and the euro sign
    sheet.SetText(4, 1, "PERIOD");
    sheet.SetColumnWidth(1, 4);
    sheet.SetColumnWidth(2, 20);
    sheet.SetBottomBorder(4, 1, 4, kLineStyleDouble, kBorderWeightThick);
    sheet.SetNumber(5, 3, 3);
    sheet.SetNumberFormat(5, 4, "0.00");  // the format may come before the value
    sheet.SetNumber(5, 4, 123.45);
    sheet.SetText(6, 2, "VOID");
    sheet.SetBold(6, 2);
    sheet.SetBottomBorder(6, 1, 4, kLineStyleBlockEnd, kBorderWeightThin);

    const std::string path = folder.File("report.xlsx");
    ASSERT_TRUE(test::Succeeded(sheet.SaveAs(path)));
    EXPECT_EQ(test::DumpWorkbook(path),
              "CELL A1 s   DATE           05/03/2010 format=General bold=0 bottom=none\n"
              "CELL A2 s =SUM(A1:A3) format=General bold=0 bottom=none\n"
              "CELL B3 s CAFÉ € format=General bold=0 bottom=none\n"
              "CELL A4 s PERIOD format=General bold=0 bottom=double\n"
              "CELL B4 s  format=General bold=0 bottom=double\n"
              "CELL C4 s  format=General bold=0 bottom=double\n"
              "CELL D4 s  format=General bold=0 bottom=double\n"
              "CELL C5 n 3 format=General bold=0 bottom=none\n"
              "CELL D5 n 123.45 format=0.00 bold=0 bottom=none\n"
              "CELL A6 s  format=General bold=0 bottom=thin\n"
              "CELL B6 s VOID format=General bold=1 bottom=thin\n"
              "CELL C6 s  format=General bold=0 bottom=thin\n"
              "CELL D6 s  format=General bold=0 bottom=thin\n"
              // the stored width carries the padding the spreadsheet program adds to a column
              "WIDTH A 4.71094\n"
              "WIDTH B 20.7109\n");
}

struct TextCase {
    const char* name;
    std::string text;  // Windows-1252
};

// Texts that look like the format's escapes, or hold the characters the library escapes itself.
const TextCase kTextCases[] = {
    {"a literal escape", "_x0041_ CASH"},
    {"a literal escape with a capital X", "_X0041_ CASH"},
    {"lower-case hexadecimal digits", "_x004a_"},
    {"the underscore's own escape", "_x005F_"},
    {"a carriage return", "CASH\rCARD"},
    {"a carriage return next to a literal one", "\r_x000D_\r"},
    {"escapes that overlap", "_x0041_x0042_"},
    {"doubled underscores", "__x0041__"},
    {"an incomplete escape", "_x004_ _x_ _x00G1_"},
    {"an escape cut at the end", "TOTAL _x004"},
    {"control characters", "\x01\x14TOTAL\x14\x1F"},
    // The library's own escape of the control character closes the literal's "_xHHHH".
    {"an escape closed by a control character",
     "AB_x0041\x01"
     "CD _x0042\r"},
    {"a tab and a line feed", "A\tB\nC"},
    {"Windows-1252 letters",
     "CR\xCAME FRA\xCE"
     "CHE \x80 \x9C \x81"},
    {"markup characters", "<t>&amp;</t> \"'"},
};

TEST(XlsxSheet, TextsReadBackExactlyAsWritten) {
    test::TempFolder folder;
    XlsxSheet sheet;
    int row = 1;
    for (const TextCase& c : kTextCases) {
        sheet.SetText(row++, 2, c.text);
    }
    const std::string path = folder.File("texts.xlsx");
    ASSERT_TRUE(test::Succeeded(sheet.SaveAs(path)));
    const std::map<std::string, std::string> texts = test::WorkbookTexts(path);
    row = 1;
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        const std::string reference = "B" + std::to_string(row++);
        ASSERT_EQ(texts.count(reference), 1u);
        EXPECT_EQ(texts.at(reference), Cp1252ToUtf8(c.text));
    }
}

// A cell holds 32767 characters as the workbook stores them. A text of that length that begins
// with a literal "_xHHHH_" needs six more for the escape; it loses its last six characters rather
// than the whole cell.
TEST(XlsxSheet, AFullCellWithALiteralEscapeKeepsAllThatFits) {
    std::string text = "_x0041_";
    text.resize(32767, 'A');
    test::TempFolder folder;
    XlsxSheet sheet;
    sheet.SetText(1, 1, text);
    const std::string path = folder.File("long.xlsx");
    ASSERT_TRUE(test::Succeeded(sheet.SaveAs(path)));
    const std::string read = test::WorkbookTexts(path)["A1"];
    EXPECT_EQ(read.size(), text.size() - 6);
    EXPECT_TRUE(text.starts_with(read));
}

TEST(XlsxSheet, FailedSaveLeavesAnExistingFileAsItWas) {
    test::TempFolder folder;
    const std::string path = folder.Write("stock.xlsx", "the workbook saved yesterday");
    ::chmod(folder.Path().c_str(), 0500);
    XlsxSheet sheet;
    sheet.SetText(1, 1, "PLU STOCK");
    if (::geteuid() != 0) {  // root writes into any folder
        const Status saved = sheet.SaveAs(path);
        EXPECT_FALSE(saved.ok());
        EXPECT_FALSE(saved.message().empty());
    }
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_EQ(test::FileBytes(path), "the workbook saved yesterday");
}

TEST(XlsxSheet, MoreRowsThanAWorksheetHoldsIsRefused) {
    test::TempFolder folder;
    XlsxSheet sheet;
    sheet.SetText(1048577, 1, "one row too many");
    EXPECT_FALSE(sheet.SaveAs(folder.File("big.xlsx")).ok());
    EXPECT_FALSE(std::filesystem::exists(folder.File("big.xlsx")));
}

}  // namespace
}  // namespace ecr
