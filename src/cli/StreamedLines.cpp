#include "cli/StreamedLines.h"

#include <array>
#include <span>

#include "cli/PartBytes.h"
#include "register/RecordRowsInParts.h"

namespace ecr::cli {
namespace {

// As in a LineStore: a one-column list keeps the text alone, a two-column list a line's text in
// its first cell and an empty second one.
void WriteRow(RowFormat format, int columns, std::string& out, std::string_view first,
              std::string_view second) {
    const std::array<std::string_view, 2> cells = {first, second};
    format(out, std::span(cells).first(static_cast<std::size_t>(columns)));
}

void WriteNumberedRow(RowFormat format, int columns, std::string& out, std::string_view number,
                      std::string_view text) {
    if (columns == 2) {
        WriteRow(format, columns, out, number, text);
    } else {
        WriteRow(format, columns, out, text, {});
    }
}

}  // namespace

// Rows written as the stream writes them, into bytes of their own.
class alignas(kWorkerAlignment) StreamedLines::Part final : public ReportLinesPart {
  public:
    explicit Part(const StreamedLines& whole) : columns_(whole.columns_), format_(whole.format_) {}

    bool AppendLine(std::string_view text) override {
        WriteRow(format_, columns_, made.bytes, text, {});
        ++made.rows;
        return true;
    }
    bool AppendRow(std::string_view number, std::string_view text) override {
        WriteNumberedRow(format_, columns_, made.bytes, number, text);
        ++made.rows;
        return true;
    }

    PartBytes made;

  private:
    int columns_;
    RowFormat format_;
};

StreamedLines::StreamedLines(int columns, RowFormat format, OutputStream& out, unsigned threads)
    : columns_(columns == 2 ? 2 : 1), format_(format), out_(out), threads_(threads) {}

bool StreamedLines::AppendLine(std::string_view text) {
    WriteRow(format_, columns_, out_.Pending(), text, {});
    out_.FlushFull();
    ++count_;
    return true;
}

bool StreamedLines::AppendRow(std::string_view number, std::string_view text) {
    WriteNumberedRow(format_, columns_, out_.Pending(), number, text);
    out_.FlushFull();
    ++count_;
    return true;
}

std::unique_ptr<ReportLinesPart> StreamedLines::NewPart() {
    return std::make_unique<Part>(*this);
}

void StreamedLines::AppendPart(ReportLinesPart& part) {
    static_cast<Part&>(part).made.MoveTo(out_, count_);
}

}  // namespace ecr::cli
