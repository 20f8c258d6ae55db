#pragma once
// Where each object of a PDF file starts, by number, 8 bytes an object: in memory up to a limit,
// past it all but the latest in an unnamed scratch file (std::tmpfile, which goes with the
// process however it ends), so that a file of millions of pages keeps its memory. The file is
// only ever appended to: an object written after its entry went there (a page tree node) is
// kept aside, 16 bytes. Where no scratch file can be made the offsets stay in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/Result.h"

namespace ecr {

class PdfOffsets {
  public:
    static constexpr std::size_t kInMemory = std::size_t{2} << 20;  // 16 MB of offsets

    explicit PdfOffsets(std::size_t inMemory = kInMemory) : inMemory_(inMemory) {}
    ~PdfOffsets();
    PdfOffsets(const PdfOffsets&) = delete;
    PdfOffsets& operator=(const PdfOffsets&) = delete;

    // The number of a new object, not written yet (offset -1). Past the numbers an int holds it
    // fails (Kept()).
    int Add();
    void Set(int number, std::int64_t offset);
    std::size_t Count() const { return spilled_ + recent_.size(); }
    // The offset of every object in the order of their numbers.
    void ForEach(const std::function<void(std::int64_t offset)>& each);

    // Success while the offsets could be kept, else the failure that says why.
    const Status& Kept() const { return status_; }

  private:
    void Spill();
    void Fail();

    std::size_t inMemory_;
    std::deque<std::int64_t> recent_;                        // of the objects from spilled_ + 1 on
    std::size_t spilled_ = 0;                                // the first objects', in the file
    std::deque<std::pair<std::size_t, std::int64_t>> late_;  // index and offset, of those
    std::FILE* file_ = nullptr;
    bool inMemoryOnly_ = false;  // no scratch file could be made
    Status status_;
};

}  // namespace ecr
