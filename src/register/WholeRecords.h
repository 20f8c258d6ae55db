#pragma once
// The fixed-length records of a register file from its first byte on, read in large blocks. A
// last record shorter than the record size is not one of them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/RegisterFile.h"

namespace ecr {

// Calls `visit` with the bytes of each whole record of `recordSize` bytes (at least 1), in file
// order, until it returns false.
template <typename Visit>
void ForEachWholeRecord(RegisterFile& file, std::size_t recordSize, Visit&& visit) {
    constexpr std::size_t kBlockRecords = 16 * 1024;
    std::vector<std::uint8_t> block(kBlockRecords * recordSize);
    std::int64_t offset = 0;
    for (;;) {
        const std::size_t got = file.ReadAt(offset, block.data(), block.size());
        for (std::size_t at = 0; at + recordSize <= got; at += recordSize) {
            if (!visit(block.data() + at)) {
                return;
            }
        }
        if (got < block.size()) {
            return;
        }
        offset += static_cast<std::int64_t>(got);
    }
}

}  // namespace ecr
