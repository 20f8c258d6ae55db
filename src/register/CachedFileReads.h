#pragma once
// Short reads anywhere in a register file, for a list that decodes the rows it shows from the
// file: one block of the file is kept, taken afresh around a place it does not hold, so that the
// rows of a screen, or all rows one after another, cost a read per block rather than per row.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/RegisterFile.h"

namespace ecr {

class CachedFileReads {
  public:
    explicit CachedFileReads(RegisterFile file) : file_(std::move(file)) {}

    // Up to `length` bytes (at most a quarter of the block) at `offset`: fewer at the end of the
    // file, none after a read error. Valid until the next call.
    std::span<const std::uint8_t> Bytes(std::int64_t offset, std::size_t length);

  private:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

    RegisterFile file_;
    std::vector<std::uint8_t> block_;
    std::int64_t blockOffset_ = 0;  // of block_'s first byte in the file
};

}  // namespace ecr
