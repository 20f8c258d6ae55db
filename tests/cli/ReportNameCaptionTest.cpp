// ecrreport's pages of a report file named outside ASCII: the header names the file in the code
// page, as the windows print it.
#include <gtest/gtest.h>

#include <filesystem>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/ReportFileNames.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// For each of two programs and each name case, puts a copy of the sample's report under the name
// being tried, prints it to PDF and compares the first text line of every page.
TEST(ReportNameCaption, PagesNameTheReportFileAsTheFileManagerSpellsIt) {
    struct Report {
        const char* program;
        const char* prefix;
        const char* title;
    };
    test::TempFolder folder;
    sample::WriteSample(folder.Path(), {});
    for (const Report& report : {Report{"hourgrid", "GR_TM", "GROUP BY TIME PERIOD"},
                                 Report{"shelfcount", "STOCK", "PLU STOCK"}}) {
        for (const test::ReportNameCase& c : test::ReportNameCases()) {
            SCOPED_TRACE(std::string(report.program) + ", " + c.what);
            const std::string name = test::ReportNameWith(report.prefix, c.letter);
            // The name built with "0" has to be a file the sample holds, as it is the source of
            // each copy.
            const std::filesystem::path sampleReport =
                folder.Path() / test::ReportNameWith(report.prefix, "0");
            // copy_file throws when its target exists, so the case that spells the sample's own
            // name is left out, and no other name may come twice for one program.
            if (sampleReport.filename() != name) {
                std::filesystem::copy_file(sampleReport, folder.Path() / name);
            }
            const std::string pdf = folder.File("pages.pdf");
            const test::ProgramResult run =
                test::RunProgram({ECRREPORT, report.program, "-C", folder.Path().string(),
                                  "--report", name, "--format", "pdf", "-o", pdf});
            EXPECT_EQ(run.status, 0);
            const int pages = test::PdfPageCount(pdf);
            // An ASSERT, since without a page the loop would check nothing and pass.
            ASSERT_GT(pages, 0);
            for (int page = 1; page <= pages; ++page) {
                // The header is expected with c.shown where the file's name has c.letter, as the
                // two spellings can differ.
                EXPECT_EQ(test::FirstTextLine(test::PdfText(pdf, page)),
                          std::string(report.title) + " : " +
                              test::ReportNameWith(report.prefix, c.shown))
                    << "page " << page;
            }
        }
    }
}

}  // namespace
}  // namespace ecr
