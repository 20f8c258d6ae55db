#pragma once
// A register file opened for one build of a report. A file of up to `heldLimit` bytes (every
// file a register writes) is read whole at once and its records are served from memory; a
// larger one stays open and is read record by record, so no file costs more memory than that.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/RegisterFile.h"

namespace ecr {

inline constexpr std::int64_t kHeldFileLimit = std::int64_t{16} << 20;

class HeldFile {
  public:
    HeldFile(RegisterFile file, std::int64_t heldLimit);

    // Record `index` of `recordLength` bytes, at index x recordLength: reads at most
    // min(recordLength, capacity) bytes into `dest`, never past it, and fewer at the end of the
    // file. A record length of 0 or less, or a negative index, reads nothing. Returns the number
    // of bytes read.
    std::size_t ReadRecord(std::int64_t index, int recordLength, void* dest, std::size_t capacity);
    // As RegisterFile::ReadAt.
    std::size_t ReadAt(std::int64_t offset, void* dest, std::size_t length);

  private:
    RegisterFile file_;
    bool held_ = false;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace ecr
