// The PDF pages of ecrreport, for any report: the file must be a whole PDF document with one page
// for every 55 lines; a report without lines prints nothing.
//
// Input: a report (FuzzLines.h), at most ten pages of it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLines.h"
#include "FuzzToolOutput.h"
#include "output/PrintLayout.h"

namespace {

using namespace ecr;

constexpr std::size_t kMostRows = 10 * kLinesPerPage;

// The page objects of a document: "/Type /Page" dictionaries ("/Type /Pages" is their tree).
int PageObjects(const std::string& pdf) {
    int pages = 0;
    const std::string key = "/Type /Page";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        pages += pdf.compare(at + key.size(), 1, "s") != 0 ? 1 : 0;
    }
    return pages;
}

bool EndsWithEof(const std::string& pdf) {
    const std::size_t end = pdf.find_last_not_of("\r\n ");
    return end != std::string::npos && end >= 4 && pdf.compare(end - 4, 5, "%%EOF") == 0;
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
    const std::string pdf = fuzz::FileBytes(written.path);
    fuzz::Require(pdf.compare(0, 5, "%PDF-") == 0 && EndsWithEof(pdf), "a PDF file cut short");
    fuzz::Require(PageObjects(pdf) == pages, "a PDF of another page count");
    return 0;
}
