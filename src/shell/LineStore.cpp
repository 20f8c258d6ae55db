/*
 * Keeps a list's cells end to end in one byte string, with the end offset of each cell in ends_,
 * row by row.
 */
#include "shell/LineStore.h"

namespace ecr {

LineStore::LineStore(int columns) : columns_(columns == 2 ? 2 : 1) {}

// The caption stays; only the cells go.
void LineStore::Clear() {
    bytes_.clear();
    ends_.clear();
}

void LineStore::SetCaption(std::string_view caption) {
    caption_.assign(caption);
}

void LineStore::AppendCell(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(bytes_.size());
}

void LineStore::AppendLine(std::string_view text) {
    AppendCell(text);
    // The empty second cell keeps the row complete, since Count and Text rely on columns_ cells
    // per row.
    if (columns_ == 2) {
        AppendCell({});
    }
}

void LineStore::AppendRow(std::string_view number, std::string_view text) {
    if (columns_ == 2) {
        AppendCell(number);
    }
    AppendCell(text);
}

void LineStore::Reserve(std::size_t rows, std::size_t bytes) {
    ends_.reserve(rows * static_cast<std::size_t>(columns_));
    bytes_.reserve(bytes);
}

// Rows ("1", "AB") and ("2", "C") give bytes "1AB2C" and ends 1, 3, 4, 5; row 1, column 1 is cell
// 3, bytes 4 to 5: "C". Appending or clearing may invalidate the view.
std::string_view LineStore::Text(std::size_t row, int column) const {
    if (column < 0 || column >= columns_ || row >= Count()) {
        return {};
    }
    const std::size_t cell =
        row * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    const std::size_t begin = cell == 0 ? 0 : ends_[cell - 1];
    return std::string_view(bytes_).substr(begin, ends_[cell] - begin);
}

}  // namespace ecr
