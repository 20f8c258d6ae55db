/*
 * Cells lie row by row in one buffer and only their ends are kept, so a cell begins where the one
 * before it ended.
 */
#include "output/LineStore.h"

namespace ecr {

LineStore::LineStore(int columns) : columns_(columns == 2 ? 2 : 1) {}

void LineStore::Clear() {
    bytes_.Clear();
    ends_.clear();
}

void LineStore::SetCaption(std::string_view caption) {
    caption_.assign(caption);
}

void LineStore::Reserve(std::size_t rows, std::size_t bytes) {
    ends_.reserve(rows * static_cast<std::size_t>(columns_));
    bytes_.Reserve(bytes);
}

std::string_view LineStore::Text(std::size_t row, int column) const {
    if (column < 0 || column >= columns_ || row >= Count()) {
        return {};
    }
    // In a two-column store, row 2, column 1 is cell 5: the bytes from ends_[4] up to ends_[5].
    const std::size_t cell =
        row * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    const std::size_t begin = cell == 0 ? 0 : ends_[cell - 1];
    return std::string_view(bytes_.Data() + begin, ends_[cell] - begin);
}

}  // namespace ecr
