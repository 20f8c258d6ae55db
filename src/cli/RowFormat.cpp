#include "cli/RowFormat.h"

#include <array>

#include "output/ByteTable.h"
#include "output/RowRoom.h"
#include "output/TextExport.h"
#include "output/VisibleText.h"

namespace ecr::cli {

void AppendLinesRow(std::string& out, std::span<const std::string_view> cells) {
    std::size_t room = 1;
    for (const std::string_view cell : cells) {
        room += RewrittenRoom(cell.size()) + 1;
    }
    thread_local RowRoom row;
    char* to = row.Make(room);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            *to++ = '\t';
        }
        to = WriteVisibleUtf8(cells[i], to);
    }
    *to++ = '\n';
    row.AppendTo(out, to);
}

void AppendTextRow(std::string& out, std::span<const std::string_view> cells) {
    // The last cell holds the text: of "12" and "Cash" only "Cash" is written.
    AppendTextExportLine(out, cells.empty() ? std::string_view() : cells.back());
}

std::string LinesOutput(const LineStore& lines) {
    std::string out;
    const auto columns = static_cast<std::size_t>(lines.Columns());
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        // Both cells are fetched, then cut to the list's columns, which may be at most 2.
        const std::array<std::string_view, 2> cells = {lines.Text(i, 0), lines.Text(i, 1)};
        AppendLinesRow(out, std::span(cells).first(columns));
    }
    return out;
}

}  // namespace ecr::cli
