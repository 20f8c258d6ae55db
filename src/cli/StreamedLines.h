#pragma once
// A report's lines written out as the build makes them, each row in the tool's format the moment
// it is appended: memory does not grow with the report. The rows are those a LineStore of the
// same columns would hold.
#include <cstddef>
#include <memory>
#include <string_view>

#include "cli/OutputStream.h"
#include "cli/RowFormat.h"
#include "core/ReportLines.h"

namespace ecr::cli {

class StreamedLines final : public ReportLines {
  public:
    // `threads` (at least 1) may make rows at once, in parts.
    StreamedLines(int columns, RowFormat format, OutputStream& out, unsigned threads = 1);
    StreamedLines(const StreamedLines&) = delete;
    StreamedLines& operator=(const StreamedLines&) = delete;

    // What is written stays written: a build clears its lines before its first row, when there
    // is nothing to take back. The caption is no row of the output.
    void Clear() override {}
    void SetCaption(std::string_view) override {}
    // True: the stream takes every row; a failed write ends the build through its progress.
    bool AppendLine(std::string_view text) override;
    bool AppendRow(std::string_view number, std::string_view text) override;

    unsigned PartThreads() const override { return threads_; }
    std::unique_ptr<ReportLinesPart> NewPart() override;
    void AppendPart(ReportLinesPart& part) override;

    std::size_t Count() const { return count_; }

  private:
    class Part;

    int columns_;
    RowFormat format_;
    OutputStream& out_;
    std::size_t count_ = 0;
    unsigned threads_;
};

}  // namespace ecr::cli
