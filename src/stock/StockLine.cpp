#include "stock/StockLine.h"

#include <algorithm>

namespace ecr::stock {
namespace {

// Writes `text` right-aligned in `width` columns from `out`, filled on the left; returns the end.
char* PlaceRightAligned(char* out, std::string_view text, std::size_t width, char fill) {
    if (text.size() < width) {
        out = std::fill_n(out, width - text.size(), fill);
    }
    return std::copy(text.begin(), text.end(), out);
}

std::size_t FieldWidth(std::string_view text, std::size_t width) {
    return std::max(text.size(), width);
}

}  // namespace

void ComposeStockLine(std::string_view codeText, std::string_view descriptor,
                      std::string_view countText, std::string& line) {
    // These widths must match the ones used below, or the writes would miss the string's end: 18 +
    // 1 + 20 + 1 + 9 gives 49.
    line.resize(FieldWidth(codeText, 18) + 1 + FieldWidth(descriptor, 20) + 1 +
                FieldWidth(countText, 9));
    char* out = PlaceRightAligned(line.data(), codeText, 18, '0');
    *out++ = ' ';
    out = PlaceRightAligned(out, descriptor, 20, ' ');
    *out++ = ' ';
    PlaceRightAligned(out, countText, 9, ' ');
}

}  // namespace ecr::stock
