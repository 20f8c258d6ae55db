#include "output/pdf/PdfOffsets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace ecr {
namespace {

// The latest objects, which are about to be written, stay in memory.
constexpr std::size_t kKeptRecent = 1024;
constexpr std::size_t kEntry = sizeof(std::int64_t);
// The entries read or written at a time.
constexpr std::size_t kBlock = std::size_t{1} << 16;

}  // namespace

PdfOffsets::~PdfOffsets() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

int PdfOffsets::Add() {
    if (Count() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        status_ = Status::Failure("the pages need more objects than a PDF file can number");
        return std::numeric_limits<int>::max();
    }
    recent_.push_back(-1);
    if (recent_.size() > inMemory_ + kKeptRecent && !inMemoryOnly_ && status_.ok()) {
        Spill();
    }
    return static_cast<int>(Count());
}

void PdfOffsets::Spill() {
    if (file_ == nullptr) {
        file_ = std::tmpfile();
        inMemoryOnly_ = file_ == nullptr;
        if (inMemoryOnly_) {
            return;
        }
    }
    // A block at a time, so that the spill holds no second copy of them.
    const std::size_t count = recent_.size() - kKeptRecent;
    std::vector<std::int64_t> block;
    for (std::size_t done = 0; done < count; done += block.size()) {
        const auto from = recent_.begin() + static_cast<std::ptrdiff_t>(done);
        block.assign(from, from + static_cast<std::ptrdiff_t>(std::min(kBlock, count - done)));
        if (std::fwrite(block.data(), kEntry, block.size(), file_) != block.size()) {
            Fail();
            return;
        }
    }
    recent_.erase(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(count));
    spilled_ += count;
}

void PdfOffsets::Set(int number, std::int64_t offset) {
    if (!status_.ok()) {
        return;  // the file will not be made whole
    }
    const std::size_t index = static_cast<std::size_t>(number - 1);
    if (index >= spilled_) {
        recent_.at(index - spilled_) = offset;
        return;
    }
    late_.emplace_back(index, offset);
}

void PdfOffsets::ForEach(const std::function<void(std::int64_t offset)>& each) {
    if (spilled_ > 0) {
        if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
            Fail();
            return;
        }
        std::sort(late_.begin(), late_.end());
        auto late = late_.begin();
        std::vector<std::int64_t> block(kBlock);
        for (std::size_t done = 0; done < spilled_;) {
            const std::size_t wanted = std::min(block.size(), spilled_ - done);
            if (std::fread(block.data(), kEntry, wanted, file_) != wanted) {
                Fail();
                return;
            }
            for (std::size_t i = 0; i < wanted; ++i, ++done) {
                for (; late != late_.end() && late->first == done; ++late) {
                    block[i] = late->second;
                }
                each(block[i]);
            }
        }
    }
    for (const std::int64_t offset : recent_) {
        each(offset);
    }
}

void PdfOffsets::Fail() {
    if (status_.ok()) {
        status_ = Status::Failure(
            std::string("cannot keep the offsets of the PDF's objects in a scratch file: ") +
            std::strerror(errno));
    }
}

}  // namespace ecr
