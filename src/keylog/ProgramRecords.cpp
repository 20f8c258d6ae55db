/*
 * Serves fixed-size records out of one in-memory copy of a program file. The first Record call
 * loads it, and later calls only slice the buffer, so returned spans stay valid as long as the
 * object is neither changed nor destroyed.
 */
#include "keylog/ProgramRecords.h"

#include <algorithm>
#include <utility>

#include "platform/RegisterFile.h"
#include "register/TextUpToNul.h"

namespace ecr::keylog {

ProgramRecords::ProgramRecords(std::string fileName, int recordSize, int recordLimit)
    : fileName_(std::move(fileName)), recordSize_(recordSize), recordLimit_(recordLimit) {}

void ProgramRecords::ReadOnce() {
    // Set before anything can fail, so a file that does not open is not tried again at every key.
    read_ = true;
    if (recordSize_ < 1 || recordSize_ > kLargestRecordSize || recordLimit_ < 1) {
        return;
    }
    auto file = RegisterFile::Open(fileName_);
    if (!file) {
        return;
    }
    const std::int64_t wanted =
        std::min<std::int64_t>(file->Size(), static_cast<std::int64_t>(recordLimit_) * recordSize_);
    if (wanted <= 0) {
        return;
    }
    bytes_.resize(static_cast<std::size_t>(wanted));
    const std::size_t got = file->ReadAt(0, bytes_.data(), bytes_.size());
    // Drops a cut-off last record: with 40-byte records, 100 bytes read leave 80.
    bytes_.resize(got - got % static_cast<std::size_t>(recordSize_));
}

std::span<const std::uint8_t> ProgramRecords::Record(int index) {
    if (!read_) {
        ReadOnce();
    }
    if (index < 0 || index >= recordLimit_) {
        return {};
    }
    const std::size_t size = static_cast<std::size_t>(recordSize_);
    const std::size_t offset = static_cast<std::size_t>(index) * size;
    // The buffer holds whole records only, so an offset inside it has a full record behind it.
    // After a failed load it is empty and every index ends here.
    if (offset >= bytes_.size()) {
        return {};
    }
    return std::span<const std::uint8_t>(bytes_).subspan(offset, size);
}

std::string NameText(std::span<const std::uint8_t> field, std::size_t width) {
    return std::string(TextUpToNul(field.data(), std::min(width, field.size())));
}

}  // namespace ecr::keylog
