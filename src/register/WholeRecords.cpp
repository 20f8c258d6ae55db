#include "register/WholeRecords.h"

#include <algorithm>

namespace ecr {
namespace {

// About half a megabyte a read, in whole records: large enough that the reads cost nothing
// beside the decoding.
constexpr std::size_t kBlockBytes = std::size_t{1} << 19;

}  // namespace

WholeRecordReader::WholeRecordReader(RegisterFile& file, std::size_t recordSize)
    : file_(file),
      recordSize_(recordSize),
      block_(std::max<std::size_t>(kBlockBytes / recordSize, 1) * recordSize) {}

bool WholeRecordReader::Refill() {
    const std::size_t got = file_.ReadAt(fileOffset_, block_.data(), block_.size());
    // Only whole records count; the bytes of a record cut by a short read come again with the
    // next block, which starts at that record.
    end_ = got - got % recordSize_;
    position_ = 0;
    fileOffset_ += static_cast<std::int64_t>(end_);
    return end_ > 0;
}

}  // namespace ecr
