#include "stock/StockLine.h"

namespace ecr {
namespace {

void AppendRightAligned(std::string& line, std::string_view text, std::size_t width, char fill) {
    if (text.size() < width) {
        line.append(width - text.size(), fill);
    }
    line.append(text);
}

}  // namespace

void ComposeStockLine(std::string_view codeText, std::string_view descriptor,
                      std::string_view countText, std::string& line) {
    line.clear();
    AppendRightAligned(line, codeText, 18, '0');
    line.push_back(' ');
    AppendRightAligned(line, descriptor, 20, ' ');
    line.push_back(' ');
    AppendRightAligned(line, countText, 9, ' ');
}

}  // namespace ecr
