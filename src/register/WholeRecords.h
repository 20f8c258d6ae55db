#pragma once
// The fixed-length records of a register file from its first byte on, read in large blocks. A
// last record shorter than the record size is not one of them. Nothing of the file is kept once
// the reader is gone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Progress.h"
#include "platform/RegisterFile.h"

namespace ecr {

class WholeRecordReader {
  public:
    // Records of `recordSize` bytes (at least 1) of `file`, which must outlive the reader.
    // `progress` is told the bytes of whole records read after every block and may stop the
    // reading there, before the records of that block.
    WholeRecordReader(RegisterFile& file, std::size_t recordSize, Progress progress = {});

    // The next record's bytes, or nullptr after the last one (or once `progress` stopped the
    // reading). Valid until the next call.
    [[nodiscard]] const std::uint8_t* Next() {
        if (position_ == end_ && !Refill()) {
            return nullptr;
        }
        const std::uint8_t* record = block_.data() + position_;
        position_ += recordSize_;
        return record;
    }
    // The bytes of the next records, at most `most` (at least 1) of them, that lie together in one
    // block; empty after the last one (or once `progress` stopped the reading). Valid until the
    // next call.
    [[nodiscard]] std::span<const std::uint8_t> NextRecords(std::size_t most) {
        if (position_ == end_ && !Refill()) {
            return {};
        }
        const std::size_t bytes = std::min(end_ - position_, most * recordSize_);
        const std::span<const std::uint8_t> records(block_.data() + position_, bytes);
        position_ += bytes;
        return records;
    }

  private:
    // Reads the next block; false when it holds no whole record or the reading is to stop.
    [[nodiscard]] bool Refill();

    RegisterFile& file_;
    std::size_t recordSize_;
    Progress progress_;
    std::int64_t size_;
    std::vector<std::uint8_t> block_;
    std::int64_t fileOffset_ = 0;  // where the next block starts
    std::size_t position_ = 0;     // next record in the block
    std::size_t end_ = 0;          // end of the whole records in the block
    bool stopped_ = false;
};

// Calls `visit` with the bytes of each whole record of `recordSize` bytes (at least 1), in file
// order, until it returns false or `progress` stops the reading (as WholeRecordReader).
template <typename Visit>
void ForEachWholeRecord(RegisterFile& file, std::size_t recordSize, Visit&& visit,
                        const Progress& progress = {}) {
    WholeRecordReader records(file, recordSize, progress);
    while (const std::uint8_t* record = records.Next()) {
        if (!visit(record)) {
            return;
        }
    }
}

}  // namespace ecr
