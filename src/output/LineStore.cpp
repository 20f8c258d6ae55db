#include "output/LineStore.h"

#include "platform/LargeAllocation.h"

namespace ecr {

LineStore::LineStore(int columns)
    : columns_(columns == 2 ? 2 : 1), limits_{.bytes = PhysicalMemory() / 2} {}

LineStore LineStore::Over(std::shared_ptr<const LineSource> source) {
    LineStore store(source->Columns());
    store.caption_ = source->Caption();
    store.refused_ = true;
    store.source_ = std::move(source);
    return store;
}

void LineStore::Clear() {
    source_.reset();
    bytes_.Clear();
    ends_.Clear();
    rows_ = 0;
    refused_ = false;
}

void LineStore::SetCaption(std::string_view caption) {
    if (!refused_) {
        caption_.assign(caption);
    }
}

std::string_view LineStore::Text(std::size_t row, int column) const {
    if (column < 0 || column >= columns_ || row >= Count()) {
        return {};
    }
    if (source_) {
        return source_->Text(row, column);
    }
    const std::size_t cell =
        row * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    const std::size_t begin = cell == 0 ? 0 : End(cell - 1);
    return std::string_view(bytes_.Data() + begin, End(cell) - begin);
}

}  // namespace ecr
