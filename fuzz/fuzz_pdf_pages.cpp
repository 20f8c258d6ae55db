// The PDF pages of ecrreport, drawn by the printer's page painter, for any report: the file must
// be a whole PDF document with one page for every 55 lines; a report without lines prints nothing.
//
// Input: a report (FuzzLines.h), at most ten pages of it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLines.h"
#include "cli/ReportOutput.h"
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
    cli::CliOptions options;
    options.program = fuzz::CommandName(report.program);
    options.language = report.languageIndex;
    options.format = "pdf";
    options.output = fuzz::FolderPath("report.pdf");
    fuzz::RemoveFile("report.pdf");

    cli::ReportOutput output(options, report.lines.Columns());
    fuzz::BuiltReport built(report.lines);
    cli::StderrMessages messages;
    fuzz::Require(output.Build(built, messages), "a report that does not build");
    const int status = output.Finish(built, messages);
    const int pages = PrintPageCount(report.lines.Count());
    if (pages == 0) {
        fuzz::Require(status == 1 && !std::filesystem::exists(options.output),
                      "pages written for a report without lines");
        return 0;
    }
    fuzz::Require(status == 0, "pages that are not written");
    const std::string pdf = fuzz::FileBytes(options.output);
    fuzz::Require(pdf.compare(0, 5, "%PDF-") == 0 && EndsWithEof(pdf), "a PDF file cut short");
    fuzz::Require(PageObjects(pdf) == pages, "a PDF of another page count");
    return 0;
}
