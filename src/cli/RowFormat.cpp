#include "cli/RowFormat.h"

#include <array>

#include "output/TextExport.h"
#include "output/VisibleText.h"

namespace ecr::cli {

void AppendLinesRow(std::string& out, std::span<const std::string_view> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out += '\t';
        }
        AppendVisibleUtf8(out, cells[i]);
    }
    out += '\n';
}

void AppendTextRow(std::string& out, std::span<const std::string_view> cells) {
    AppendTextExportLine(out, cells.empty() ? std::string_view() : cells.back());
}

std::string LinesOutput(const LineStore& lines) {
    std::string out;
    const auto columns = static_cast<std::size_t>(lines.Columns());
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const std::array<std::string_view, 2> cells = {lines.Text(i, 0), lines.Text(i, 1)};
        AppendLinesRow(out, std::span(cells).first(columns));
    }
    return out;
}

}  // namespace ecr::cli
