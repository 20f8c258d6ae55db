#include "keylog/KeyTrailReader.h"

#include <cstring>
#include <utility>

namespace ecr::keylog {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
// Room before a block for the piece of an entry that the last block cut off (a code and at most
// two operands).
constexpr std::size_t kCarryRoom = 6;

}  // namespace

KeyTrailReader::KeyTrailReader(RegisterFile& file, Progress progress)
    : file_(file),
      progress_(std::move(progress)),
      size_(file.Size()),
      block_(kCarryRoom + kBlockBytes),
      decoder_({}) {}

std::span<const std::uint8_t> KeyTrailReader::NextEntries(std::size_t mostBytes,
                                                          std::int64_t& entries) {
    entries = 0;
    KeyEntry entry;
    std::size_t start = decoder_.Position();
    while (!decoder_.Next(entry)) {
        if (!Refill()) {
            return {};
        }
        start = decoder_.Position();
    }
    for (entries = 1; decoder_.Position() - start < mostBytes && decoder_.Next(entry);) {
        ++entries;
    }
    return {block_.data() + start, decoder_.Position() - start};
}

bool KeyTrailReader::Refill() {
    if (ended_) {
        return false;
    }
    const std::size_t carried = length_ - decoder_.Position();
    std::memmove(block_.data(), block_.data() + decoder_.Position(), carried);
    const std::optional<std::size_t> got =
        file_.ReadBlock(fileOffset_, block_.data() + carried, kBlockBytes);
    fileOffset_ += static_cast<std::int64_t>(got.value_or(0));
    failed_ = !got;
    ended_ = !got || *got == 0 || !GoOn(progress_, fileOffset_, size_);
    if (ended_) {
        return false;
    }
    length_ = carried + *got;
    decoder_ = KeyTrailDecoder({block_.data(), length_});
    return true;
}

}  // namespace ecr::keylog
