#include "journal/JournalReader.h"

#include <utility>

namespace ecr::journal {
namespace {

// About 370 kB a read: large enough that the reads cost nothing beside the decoding.
constexpr std::size_t kRecordsPerBlock = 8192;

}  // namespace

std::optional<RegisterFile> OpenJournal(const std::string& path) {
    const std::optional<std::string> found = ResolveRegisterPath(path);
    if (!found) {
        return std::nullopt;
    }
    return RegisterFile::Open(*found);
}

JournalReader::JournalReader(RegisterFile& file, Progress progress)
    : file_(file),
      progress_(std::move(progress)),
      size_(file.Size()),
      block_(kRecordsPerBlock * kRecordBytes) {}

bool JournalReader::Refill() {
    if (ended_) {
        return false;
    }
    const std::size_t got = file_.ReadAt(fileOffset_, block_.data(), block_.size());
    // Only whole records count; the bytes of a record cut by a short read come again with the
    // next block, which starts at that record.
    end_ = got - got % kRecordBytes;
    position_ = 0;
    fileOffset_ += static_cast<std::int64_t>(end_);
    ended_ = end_ == 0 || !GoOn(progress_, fileOffset_, size_);
    if (ended_) {
        end_ = 0;
    }
    return !ended_;
}

}  // namespace ecr::journal
