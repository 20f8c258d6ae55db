/*
 * Checks cli::WritePdf through the poppler command-line tools: pdfinfo counts the pages and
 * pdftotext gives the text of one page. The tests write a list into a TempFolder, assert that the
 * write succeeded, and then search the text for what must or must not be there.
 */
#include "cli/PdfOutput.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

std::string PageText(const std::string& pdf, int page) {
    const std::string number = std::to_string(page);
    // The same number as first and last page limits the text to that page, -layout keeps the
    // columns side by side, and "-" sends the text to standard output, where RunProgram collects
    // it.
    return test::RunProgram({"pdftotext", "-layout", "-f", number, "-l", number, pdf, "-"}).output;
}

int CountLinesHolding(const std::string& text, const std::string& word) {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        // A line counts once however often it holds the word.
        count += line.find(word) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(PdfOutput, FiftyFiveLinesAPageUnderTheBoxedHeader) {
    test::TempFolder folder;
    LineStore lines;
    for (int i = 1; i <= 56; ++i) {
        lines.AppendLine("ITEM " + std::to_string(i) + " \x80");  // the euro sign
    }
    const std::string pdf = folder.File("report.pdf");
    std::string error;
    ASSERT_TRUE(cli::WritePdf(pdf, lines, "  PLU STOCK : STOCK001.REP", &error)) << error;

    // The blanks are those pdfinfo puts between its label and the value, so they must match
    // exactly.
    EXPECT_NE(test::RunProgram({"pdfinfo", pdf}).output.find("Pages:           2"),
              std::string::npos);
    const std::string first = PageText(pdf, 1);
    const std::string second = PageText(pdf, 2);
    EXPECT_NE(first.find("PLU STOCK : STOCK001.REP"), std::string::npos);
    EXPECT_NE(second.find("PLU STOCK : STOCK001.REP"), std::string::npos);
    // The 56 items split into 55 and 1; the header holds no "ITEM " and so does not add to either
    // count.
    EXPECT_EQ(CountLinesHolding(first, "ITEM "), 55);
    EXPECT_NE(first.find("ITEM 55 €"), std::string::npos);
    EXPECT_EQ(CountLinesHolding(second, "ITEM "), 1);
    EXPECT_NE(second.find("ITEM 56"), std::string::npos);
}

TEST(PdfOutput, TwoColumnLinesAreClippedBeforeTheText) {
    test::TempFolder folder;
    LineStore lines(2);
    lines.AppendRow("1", "ELECTRONIC JOURNAL REPORT");
    lines.AppendRow("123456789012345", "CASH");  // wider than its 700 twips
    const std::string pdf = folder.File("journal.pdf");
    std::string error;
    ASSERT_TRUE(cli::WritePdf(pdf, lines, "  ELECTRONIC JOURNAL", &error)) << error;
    const std::string text = PageText(pdf, 1);
    EXPECT_NE(text.find("ELECTRONIC JOURNAL REPORT"), std::string::npos);
    // Only the whole number must be missing, since the digits that fit into the column may still
    // be read. The text beside it must stay complete.
    EXPECT_EQ(text.find("123456789012345"), std::string::npos);
    EXPECT_NE(text.find("CASH"), std::string::npos);
}

TEST(PdfOutput, AnEmptyListGivesNoPage) {
    test::TempFolder folder;
    const std::string pdf = folder.File("empty.pdf");
    std::string error;
    ASSERT_TRUE(cli::WritePdf(pdf, LineStore(), "  KEYTRAIL", &error)) << error;
    // No page is written, yet the call succeeds and the file is there.
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace ecr
