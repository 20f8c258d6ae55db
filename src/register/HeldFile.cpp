/*
 * Serves reads of a register file from a copy in memory when the file is small enough, and from
 * the open file otherwise. The constructor makes that choice once, and ReadRecord goes through
 * ReadAt, so both follow it.
 */
#include "register/HeldFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace ecr {

HeldFile::HeldFile(RegisterFile file, std::int64_t heldLimit) : file_(std::move(file)) {
    const std::int64_t size = file_.Size();
    if (size >= 0 && size <= heldLimit) {
        bytes_.resize(static_cast<std::size_t>(size));
        // Cut to what was really read, so that no zero bytes from the first resize are served as
        // data.
        bytes_.resize(file_.ReadAt(0, bytes_.data(), bytes_.size()));
        held_ = true;
    }
}

std::size_t HeldFile::ReadAt(std::int64_t offset, void* dest, std::size_t length) {
    if (!held_) {
        return file_.ReadAt(offset, dest, length);
    }
    // An empty destination may have no address at all.
    if (length == 0 || offset < 0 || static_cast<std::uint64_t>(offset) >= bytes_.size()) {
        return 0;
    }
    const auto start = static_cast<std::size_t>(offset);
    // With 100 bytes held, 29 asked for at offset 87 give the last 13.
    const std::size_t count = std::min(length, bytes_.size() - start);
    std::memcpy(dest, bytes_.data() + start, count);
    return count;
}

std::size_t HeldFile::ReadRecord(std::int64_t index, int recordLength, void* dest,
                                 std::size_t capacity) {
    // The division keeps index x recordLength from overflowing before it is computed.
    if (index < 0 || recordLength <= 0 ||
        index > std::numeric_limits<std::int64_t>::max() / recordLength) {
        return 0;
    }
    return ReadAt(index * recordLength, dest,
                  std::min(static_cast<std::size_t>(recordLength), capacity));
}

}  // namespace ecr
