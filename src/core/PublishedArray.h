#pragma once
// An array that one thread fills while others read it: the writer appends and now and then
// publishes what it has appended; a reader sees the elements published, which never move or
// change. Held in chunks, so that it grows without copying and takes the memory of what it
// holds, never twice that.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

namespace ecr {

template <class T>
class PublishedArray {
  public:
    static constexpr std::size_t kChunkElements = std::size_t{1} << 16;
    static constexpr std::size_t kMostChunks = std::size_t{1} << 14;
    // 2^30 elements at most.
    static constexpr std::size_t kCapacity = kChunkElements * kMostChunks;

    // The writer's side. False, and nothing appended, when the array holds kCapacity elements;
    // throws std::bad_alloc when the memory cannot hold another chunk.
    bool Append(const T& value) {
        if (written_ == kCapacity) {
            return false;
        }
        std::unique_ptr<T[]>& chunk = (*chunks_)[written_ / kChunkElements];
        if (!chunk) {
            chunk = std::make_unique_for_overwrite<T[]>(kChunkElements);
        }
        chunk[written_ % kChunkElements] = value;
        ++written_;
        return true;
    }
    // The elements appended, published or not: the writer's own count.
    std::size_t Written() const { return written_; }
    void Publish() { published_.store(written_, std::memory_order_release); }

    // The readers' side: the elements published, and one of them.
    std::size_t Size() const { return published_.load(std::memory_order_acquire); }
    const T& operator[](std::size_t at) const {
        return (*chunks_)[at / kChunkElements][at % kChunkElements];
    }

  private:
    std::unique_ptr<std::array<std::unique_ptr<T[]>, kMostChunks>> chunks_ =
        std::make_unique<std::array<std::unique_ptr<T[]>, kMostChunks>>();
    std::size_t written_ = 0;
    std::atomic<std::size_t> published_{0};
};

}  // namespace ecr
