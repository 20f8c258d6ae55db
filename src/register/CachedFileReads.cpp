#include "register/CachedFileReads.h"

#include <algorithm>

namespace ecr {

std::span<const std::uint8_t> CachedFileReads::Bytes(std::int64_t offset, std::size_t length) {
    length = std::min(length, kBlockBytes / 4);
    const auto end = static_cast<std::int64_t>(blockOffset_ + block_.size());
    // A block shorter than a whole one ends where the file ended.
    const bool endsFile = !block_.empty() && block_.size() < kBlockBytes;
    if (offset < blockOffset_ ||
        (offset + static_cast<std::int64_t>(length) > end && !(endsFile && offset <= end))) {
        // A quarter of the block before the place, for the rows above it on the screen.
        blockOffset_ =
            std::max<std::int64_t>(0, offset - static_cast<std::int64_t>(kBlockBytes / 4));
        block_.resize(kBlockBytes);
        block_.resize(file_.ReadBlock(blockOffset_, block_.data(), kBlockBytes).value_or(0));
    }
    const std::int64_t from = offset - blockOffset_;
    if (from < 0 || from >= static_cast<std::int64_t>(block_.size())) {
        return {};
    }
    const auto at = static_cast<std::size_t>(from);
    return std::span<const std::uint8_t>(block_).subspan(at, std::min(length, block_.size() - at));
}

}  // namespace ecr
