#pragma once
// The formats in which the tool writes a report a row at a time: "lines" (UTF-8, LF; the two
// cells of a two-column list joined by a TAB; control bytes of the cells as AppendVisibleUtf8
// shows them) and "text" (the bytes of the window's text export).
#include <span>
#include <string>
#include <string_view>

#include "output/LineStore.h"

namespace ecr::cli {

// Appends one row, its cells (one or two) as the list holds them, to `out`.
using RowFormat = void (*)(std::string& out, std::span<const std::string_view> cells);

void AppendLinesRow(std::string& out, std::span<const std::string_view> cells);
void AppendTextRow(std::string& out, std::span<const std::string_view> cells);

// The report's lines as the "lines" format prints them.
std::string LinesOutput(const LineStore& lines);

}  // namespace ecr::cli
