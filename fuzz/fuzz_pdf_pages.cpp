// The PDF pages of ecrreport, for any report: the file must be a whole PDF document that a strict
// reader takes, its objects where the cross-reference table says, with one page for every 55
// lines in its page tree, each page showing the header and then its lines' cells in order; a
// report without lines prints nothing.
//
// Input: a report (FuzzLines.h), at most ten pages of it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzLines.h"
#include "FuzzToolOutput.h"
#include "output/PrintLayout.h"
#include "platform/Cp1252.h"
#include "support/PdfReader.h"

namespace {

using namespace ecr;

constexpr std::size_t kMostRows = 10 * kLinesPerPage;

// What page `page` (from 1) must show: the header, then each cell of its lines.
std::vector<std::string> ShownOnPage(const LineStore& lines, int page) {
    std::vector<std::string> shown{lines.Caption()};
    for (const PrintedCell& cell : PrintPageCells(lines, page)) {
        shown.emplace_back(lines.Text(cell.row, cell.column));
    }
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const fuzz::ReportInput report = fuzz::TakeReport(input, kMostRows);
    const fuzz::ToolOutput written = fuzz::WriteAsTheTool(report, "pdf", "report.pdf");
    const int pages = PrintPageCount(report.lines.Count());
    if (pages == 0) {
        fuzz::Require(written.status == 1 && !std::filesystem::exists(written.path),
                      "pages written for a report without lines");
        return 0;
    }
    fuzz::Require(written.status == 0, "pages that are not written");
    std::string error;
    const std::optional<test::PdfDocument> pdf =
        test::ReadPdf(fuzz::FileBytes(written.path), &error);
    fuzz::Require(pdf.has_value(), ("a PDF file that does not read: " + error).c_str());
    fuzz::Require(pdf->pages.size() == static_cast<std::size_t>(pages),
                  "a PDF of another page count");
    for (int page = 1; page <= pages; ++page) {
        fuzz::Require(
            pdf->pageStrings[static_cast<std::size_t>(page - 1)] == ShownOnPage(report.lines, page),
            "a page that shows other texts");
    }
    fuzz::Require(pdf->Info("Title") == Cp1252ToUtf8(report.lines.Caption()),
                  "a document of another title");
    return 0;
}
