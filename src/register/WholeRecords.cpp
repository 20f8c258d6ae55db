#include "register/WholeRecords.h"

#include <algorithm>
#include <utility>

namespace ecr {
namespace {

// About half a megabyte a read, in whole records: large enough that the reads cost nothing
// beside the decoding.
constexpr std::size_t kBlockBytes = std::size_t{1} << 19;

// The records of one block: those of half a megabyte (at least one), or fewer for a smaller
// file. The file's size is the one it has now; should it grow meanwhile, the next blocks read
// the rest.
std::size_t BlockRecords(const RegisterFile& file, std::size_t recordSize) {
    const auto fileSize = static_cast<std::uint64_t>(std::max<std::int64_t>(file.Size(), 0));
    const std::uint64_t fileRecords = fileSize / recordSize + (fileSize % recordSize != 0 ? 1 : 0);
    const std::size_t blockRecords = std::max<std::size_t>(kBlockBytes / recordSize, 1);
    return static_cast<std::size_t>(
        std::clamp<std::uint64_t>(fileRecords, 1, static_cast<std::uint64_t>(blockRecords)));
}

}  // namespace

WholeRecordReader::WholeRecordReader(RegisterFile& file, std::size_t recordSize, Progress progress)
    : file_(file),
      recordSize_(recordSize),
      progress_(std::move(progress)),
      size_(file.Size()),
      block_(BlockRecords(file, recordSize) * recordSize) {}

bool WholeRecordReader::Refill() {
    if (stopped_) {
        return false;
    }
    const std::size_t got = file_.ReadAt(fileOffset_, block_.data(), block_.size());
    // Only whole records count; the bytes of a record cut by a short read come again with the
    // next block, which starts at that record.
    end_ = got - got % recordSize_;
    position_ = 0;
    fileOffset_ += static_cast<std::int64_t>(end_);
    if (end_ > 0 && !GoOn(progress_, fileOffset_, size_)) {
        stopped_ = true;
        end_ = 0;
    }
    return end_ > 0;
}

}  // namespace ecr
