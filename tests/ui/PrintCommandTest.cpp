// PRINT in the four windows, on a printer that writes PDF pages: the header, 55 lines a page, the
// cancelled dialog, a printer that cannot start the job.
#include <gtest/gtest.h>

#include <sstream>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "platform/Cp1252.h"
#include "sample/Sample.h"
#include "support/OutputReaders.h"

namespace ecr::test {
namespace {

// The first line of a page's text that is not blank, without blanks around it.
std::string FirstLine(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            return line.substr(first, line.find_last_not_of(' ') + 1 - first);
        }
    }
    return "";
}

using PrintCommandTest = SampleWindowTest;

struct PrintCase {
    Program program;
    int languageIndex;
    // Starts with the two blanks the program puts before its header; the check of the pages skips
    // them with header + 2.
    const char* header;  // UTF-8
};

TEST_F(PrintCommandTest, EachWindowPrintsItsListUnderItsHeader) {
    const PrintCase cases[] = {
        {Program::Hourgrid, 9, "  VGR PR. TIDSZONE : GR_TM001.REP"},
        {Program::Shelfcount, 0, "  PLU STOCK : STOCK001.REP"},
        {Program::Tapescope, 1, "  CINTA ELECTRONICA"},
        {Program::Keytrail, 0, "  KEYTRAIL"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.header);
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        const std::string pdf = out_.File("report.pdf");
        outputs_.printers.Answer(pdf);
        Click(*window, ButtonId(c.program, OutputButton::Print));

        const LineStore& lines = window->Lines();
        const int pages = PdfPageCount(pdf);
        EXPECT_EQ(pages, static_cast<int>((lines.Count() + 54) / 55));
        ASSERT_GT(pages, 0);
        const std::string last = PdfText(pdf, pages);
        for (int page = 1; page <= pages; ++page) {
            // pdftotext gives the leading blanks of the header as the page's left edge.
            EXPECT_EQ(FirstLine(PdfText(pdf, page)), c.header + 2) << "page " << page;
        }
        const int column = lines.Columns() - 1;
        const std::string lastLine = Cp1252ToUtf8(lines.Text(lines.Count() - 1, column));
        EXPECT_NE(last.find(lastLine.substr(0, lastLine.find_last_not_of(' ') + 1)),
                  std::string::npos);
        EXPECT_TRUE(messages_.texts.empty());
    }
}

TEST_F(PrintCommandTest, FiftyFiveLinesFillAPageAndTheFiftySixthStartsTheNext) {
    auto window = Start(Program::Keytrail);
    ASSERT_NE(window, nullptr);
    for (const int count : {55, 56}) {
        // The window's own lines are swapped for numbered ones, so the page count depends on count
        // alone. Without Clear the second round would hold 55 + 56 = 111 lines and fill three
        // pages.
        window->List().Model().Load([count](LineStore& lines) {
            lines.Clear();
            for (int i = 1; i <= count; ++i) {
                lines.AppendRow(std::to_string(i), "LINE " + std::to_string(i));
            }
        });
        const std::string pdf = out_.File(std::to_string(count) + ".pdf");
        outputs_.printers.Answer(pdf);
        Click(*window, 4);
        EXPECT_EQ(PdfPageCount(pdf), count == 55 ? 1 : 2);
        // The rows are counted on the page itself, since a right number of pages would not show
        // where the break falls. With 56 lines the second page must hold one row, and that row
        // must be the last.
        EXPECT_EQ(CountLinesHolding(PdfText(pdf, 1), "LINE "), 55);
        if (count == 56) {
            EXPECT_EQ(CountLinesHolding(PdfText(pdf, 2), "LINE "), 1);
            EXPECT_NE(PdfText(pdf, 2).find("LINE 56"), std::string::npos);
        }
    }
}

TEST_F(PrintCommandTest, NothingIsPrintedWithoutAPrinterOrWithoutLines) {
    auto window = Start(Program::Tapescope);
    ASSERT_NE(window, nullptr);

    outputs_.printers.Answer("");  // the dialog is cancelled
    Click(*window, 4);
    EXPECT_EQ(outputs_.printers.Shown(), 1);

    // A printer that cannot start the job: the pages would go into a folder that does not exist.
    outputs_.printers.Answer(out_.File("gone/report.pdf"));
    Click(*window, 4);
    EXPECT_FALSE(std::filesystem::exists(out_.File("gone")));

    window->List().Model().Clear();
    outputs_.printers.Answer(out_.File("empty.pdf"));
    Click(*window, 4);
    EXPECT_EQ(outputs_.printers.Shown(), 3);
    EXPECT_FALSE(std::filesystem::exists(out_.File("empty.pdf"))) << "no page, so no job";
    EXPECT_TRUE(std::filesystem::is_empty(out_.Path()));
    EXPECT_TRUE(messages_.texts.empty());
}

}  // namespace
}  // namespace ecr::test
