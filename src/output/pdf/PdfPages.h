#pragma once
// "--format pdf": the pages that PRINT sends to a printer, as a PDF file of our own making, in
// the PDF's built-in Courier. The pages are written as the report's lines come, 55 a page, so
// that memory does not grow with the report: what stays is the page being filled and an offset
// for each object of the file (two objects a page, 16 bytes; past 16 MB in a scratch file). The
// header above every page is one shared drawing written at the end, once the report knows it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ReportLines.h"
#include "output/LineStore.h"
#include "output/pdf/PdfFile.h"

namespace ecr {

class PdfPages final : public ReportLines {
  public:
    // Pages of a list of `columns` columns, written through `write`.
    PdfPages(int columns, PdfWrite write, const PdfLimits& limits = {});

    // What is written stays written: a build clears its lines before its first row, when there
    // is nothing to take back.
    void Clear() override {}
    // The document's title.
    void SetCaption(std::string_view caption) override { caption_ = caption; }
    bool AppendLine(std::string_view text) override;
    bool AppendRow(std::string_view number, std::string_view text) override;

    // The lines so far.
    std::size_t Count() const;
    // Writes the last page, the page tree, `header` (Windows-1252) above every page and the
    // document information (the caption as title, the time of SOURCE_DATE_EPOCH when it is set,
    // else now), and ends the file. A failure, with the reason, when a write failed or the
    // offsets could not be kept: nothing more is written then.
    Status Finish(const std::string& header);
    bool UsedReferenceStream() const { return file_.UsedReferenceStream(); }

  private:
    // One level of the page tree: level 0 the pages, 1 the nodes that hold them, each level
    // above holding up to kFanout nodes of the one below.
    struct TreeLevel {
        int depth;
        int first;           // the number of its first node, for the levels above the nodes
        std::int64_t nodes;  // how many
        std::int64_t pages;  // the pages under each node but perhaps the last
    };

    void NextRow();
    void WritePage();
    int Number(const TreeLevel& level, std::int64_t index) const;
    int WritePageTree();

    PdfFile file_;
    LineStore page_;  // the lines of the page being filled
    std::string caption_;
    int font_;
    int header_;
    int firstNode_ = 0;  // the number of the page tree node that holds the first page
    std::int64_t pages_ = 0;
};

// Writes the pages of `lines` under `header` (Windows-1252) to `path` (atomically); a failure,
// with the reason, when the file cannot be written. An empty list gives a file of no page.
Status WritePdf(const std::string& path, const LineStore& lines, const std::string& header);

}  // namespace ecr
