#include "cli/StreamedLines.h"

#include <array>
#include <span>

namespace ecr::cli {

StreamedLines::StreamedLines(int columns, RowFormat format, OutputStream& out)
    : columns_(columns == 2 ? 2 : 1), format_(format), out_(out) {}

// As in a LineStore: a one-column list keeps the text alone, a two-column list a line's text in
// its first cell and an empty second one.
bool StreamedLines::AppendLine(std::string_view text) {
    Write(text, {});
    return true;
}

bool StreamedLines::AppendRow(std::string_view number, std::string_view text) {
    if (columns_ == 2) {
        Write(number, text);
    } else {
        Write(text, {});
    }
    return true;
}

void StreamedLines::Write(std::string_view first, std::string_view second) {
    const std::array<std::string_view, 2> cells = {first, second};
    format_(out_.Pending(), std::span(cells).first(static_cast<std::size_t>(columns_)));
    out_.FlushFull();
    ++count_;
}

}  // namespace ecr::cli
