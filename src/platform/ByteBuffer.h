#pragma once
// A growable run of bytes, like a vector of char that never clears what it is about to be
// written over, in large-report memory (LargeAllocation.h).
#include <cstddef>

namespace ecr {

class ByteBuffer {
  public:
    ByteBuffer() = default;
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ~ByteBuffer();

    const char* Data() const { return data_; }
    char* Data() { return data_; }
    std::size_t Size() const { return size_; }

    // Room for `length` more bytes, so that an Extend by as many cannot fail. Throws
    // std::bad_alloc, the buffer unchanged, when the memory cannot be had.
    void MakeRoom(std::size_t length) {
        if (length > capacity_ - size_) {
            Grow(size_ + length);
        }
    }
    // `length` more bytes at the end, for the caller to fill.
    char* Extend(std::size_t length) {
        MakeRoom(length);
        char* at = data_ + size_;
        size_ += length;
        return at;
    }
    // Gives back the last `length` bytes.
    void Shrink(std::size_t length) { size_ -= length; }
    void Clear() { size_ = 0; }
    // Room for `capacity` bytes in all without moving.
    void Reserve(std::size_t capacity);

  private:
    void Grow(std::size_t needed);
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace ecr
