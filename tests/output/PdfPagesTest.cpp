#include "output/pdf/PdfPages.h"

#include <gtest/gtest.h>

#include "support/OutputReaders.h"
#include "support/PdfBytesInMemory.h"
#include "support/RunProgram.h"
#include "support/StatusAssertion.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(PdfPages, FiftyFiveLinesAPageUnderTheBoxedHeader) {
    test::TempFolder folder;
    LineStore lines;
    for (int i = 1; i <= 56; ++i) {
        lines.AppendLine("ITEM " + std::to_string(i) + " \x80");  // the euro sign
    }
    const std::string pdf = folder.File("report.pdf");
    ASSERT_TRUE(test::Succeeded(WritePdf(pdf, lines, "  PLU STOCK : STOCK001.REP")));

    EXPECT_EQ(test::PdfPageCount(pdf), 2);
    const std::string first = test::PdfText(pdf, 1);
    const std::string second = test::PdfText(pdf, 2);
    EXPECT_NE(first.find("PLU STOCK : STOCK001.REP"), std::string::npos);
    EXPECT_NE(second.find("PLU STOCK : STOCK001.REP"), std::string::npos);
    EXPECT_EQ(test::CountLinesHolding(first, "ITEM "), 55);
    EXPECT_NE(first.find("ITEM 55 €"), std::string::npos);
    EXPECT_EQ(test::CountLinesHolding(second, "ITEM "), 1);
    EXPECT_NE(second.find("ITEM 56"), std::string::npos);
}

// The left edge of the first word `word` on page 1, in points (1/72 inch; 20 twips).
double WordLeft(const std::string& pdf, const std::string& word) {
    // Takes the first match in the order PdfWords gives; -1 stands for a word that is missing,
    // which lies outside the tolerance of every position expected below.
    for (const test::PdfWord& w : test::PdfWords(pdf)) {
        if (w.page == 1 && w.text == word) {
            return w.xMin;
        }
    }
    return -1;
}

TEST(PdfPages, TwoColumnsStandAtTheirRectangles) {
    test::TempFolder folder;
    LineStore lines(2);
    lines.AppendRow("1", "ELECTRONIC JOURNAL REPORT");
    lines.AppendRow("2", "CASH");
    const std::string pdf = folder.File("journal.pdf");
    ASSERT_TRUE(test::Succeeded(WritePdf(pdf, lines, "  ELECTRONIC JOURNAL")));
    EXPECT_NEAR(WordLeft(pdf, "ELECTRONIC"), 37.0, 1.0);  // two blanks after x 500 twips
    EXPECT_NEAR(WordLeft(pdf, "1"), 25.0, 1.0);           // column 0 at x 500
    EXPECT_NEAR(WordLeft(pdf, "CASH"), 60.0, 1.0);        // column 1 at x 1200
}

// The PDF's own Courier, not embedded, read in the register's code page; the string delimiters
// and the backslash of a line are text like any other.
TEST(PdfPages, TheBuiltInCourierShowsEveryCharacterOfTheCodePage) {
    test::TempFolder folder;
    LineStore lines;
    lines.AppendLine("TOTAL (NET) \\ 5%");
    lines.AppendLine("CAF\xC9 \x80 1,50 \x96 \xDF");
    const std::string pdf = folder.File("report.pdf");
    ASSERT_TRUE(test::Succeeded(WritePdf(pdf, lines, "  GROUP (A)")));

    const std::string fonts = test::RunProgram({"pdffonts", pdf}).output;
    EXPECT_NE(fonts.find("Courier    "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("Type 1            WinAnsi          no "), std::string::npos) << fonts;
    const std::string text = test::PdfText(pdf, 1);
    EXPECT_EQ(test::FirstTextLine(text), "GROUP (A)");
    EXPECT_NE(text.find("TOTAL (NET) \\ 5%"), std::string::npos) << text;
    EXPECT_NE(text.find("CAFÉ € 1,50 – ß"), std::string::npos) << text;
}

// A file past the classic table's limit, made small: its cross-reference stream read by others.
TEST(PdfPages, OtherReadersTakeEitherCrossReferenceSection) {
    for (const std::int64_t limit : {PdfLimits::kClassicTable, std::int64_t{0}}) {
        SCOPED_TRACE(limit);
        test::TempFolder folder;
        std::string bytes;
        PdfPages pages(2, test::AppendTo(bytes), {.classicTable = limit});
        for (int i = 1; i <= 56; ++i) {
            pages.AppendRow(std::to_string(i), "ITEM " + std::to_string(i));
        }
        ASSERT_TRUE(test::Succeeded(pages.Finish("  KEYTRAIL")));
        EXPECT_EQ(pages.UsedReferenceStream(), limit == 0);
        const std::string pdf = folder.Write("report.pdf", bytes);

        const test::ProgramResult check = test::RunProgram({"qpdf", "--check", pdf});
        EXPECT_EQ(check.status, 0) << check.output << check.errors;
        EXPECT_EQ(test::PdfPageCount(pdf), 2);
        EXPECT_EQ(test::FirstTextLine(test::PdfText(pdf, 2)), "KEYTRAIL");
        EXPECT_NE(test::PdfText(pdf, 2).find("56   ITEM 56"), std::string::npos);
    }
}

TEST(PdfPages, AnEmptyListGivesNoPage) {
    test::TempFolder folder;
    const std::string pdf = folder.File("empty.pdf");
    ASSERT_TRUE(test::Succeeded(WritePdf(pdf, LineStore(), "  KEYTRAIL")));
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace ecr
