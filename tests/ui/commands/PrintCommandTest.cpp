// PRINT in the four windows, on a printer that writes PDF pages: the header, 55 lines a page, the
// cancelled dialog, a printer that cannot start the job.
#include <gtest/gtest.h>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "platform/Cp1252.h"
#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/ReportFileNames.h"

namespace ecr::test {
namespace {

using PrintCommandTest = SampleWindowTest;

struct PrintCase {
    Program program;
    int languageIndex;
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
            EXPECT_EQ(FirstTextLine(PdfText(pdf, page)), c.header + 2) << "page " << page;
        }
        const int column = lines.Columns() - 1;
        const std::string lastLine = Cp1252ToUtf8(lines.Text(lines.Count() - 1, column));
        EXPECT_NE(last.find(lastLine.substr(0, lastLine.find_last_not_of(' ') + 1)),
                  std::string::npos);
        EXPECT_TRUE(messages_.texts.empty());
    }
}

// A report file named outside ASCII: the window title and every printed page show the name in
// the code page, as the file manager spells it.
TEST_F(PrintCommandTest, AReportsFileNameIsShownAndPrintedAsTheFileManagerSpellsIt) {
    struct Report {
        Program program;
        const char* prefix;
        const char* title;
    };
    for (const Report& report : {Report{Program::Hourgrid, "GR_TM", "GROUP BY TIME PERIOD"},
                                 Report{Program::Shelfcount, "STOCK", "PLU STOCK"}}) {
        for (const ReportNameCase& c : ReportNameCases()) {
            SCOPED_TRACE(std::string(report.title) + ", " + c.what);
            const std::string name = ReportNameWith(report.prefix, c.letter);
            const std::filesystem::path sampleReport =
                sample_.Path() / ReportNameWith(report.prefix, "0");
            if (sampleReport.filename() != name) {
                for (const char* extension : {".REP", ".inf"}) {  // the report and its header
                    std::filesystem::copy_file(
                        std::filesystem::path(sampleReport).replace_extension(extension),
                        (sample_.Path() / name).replace_extension(extension));
                }
            }
            auto window = Start(report.program, 0, name);
            ASSERT_NE(window, nullptr);
            const std::string caption =
                std::string(report.title) + " : " + ReportNameWith(report.prefix, c.shown);
            EXPECT_EQ(window->windowTitle(),
                      WindowTitle(QString::fromStdString("  " + caption), sample_.Path()));

            const std::string pdf = out_.File("report.pdf");
            outputs_.printers.Answer(pdf);
            Click(*window, ButtonId(report.program, OutputButton::Print));
            const int pages = PdfPageCount(pdf);
            ASSERT_GT(pages, 0);
            for (int page = 1; page <= pages; ++page) {
                EXPECT_EQ(FirstTextLine(PdfText(pdf, page)), caption) << "page " << page;
            }
        }
    }
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(PrintCommandTest, FiftyFiveLinesFillAPageAndTheFiftySixthStartsTheNext) {
    auto window = Start(Program::Keytrail);
    ASSERT_NE(window, nullptr);
    for (const int count : {55, 56}) {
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
    EXPECT_EQ(outputs_.printers.Shown(), 2) << "no print dialog for an empty list";
    EXPECT_FALSE(std::filesystem::exists(out_.File("empty.pdf"))) << "no page, so no job";
    EXPECT_TRUE(std::filesystem::is_empty(out_.Path()));
    EXPECT_TRUE(messages_.texts.empty());
}

}  // namespace
}  // namespace ecr::test
