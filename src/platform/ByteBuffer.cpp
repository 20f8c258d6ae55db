/*
 * Keeps one block from GrowLarge, of which the first size_ bytes are in use. Appending reaches
 * Grow only when the spare room is too small; Grow picks the new capacity and Reserve obtains it.
 * The capacity goes back to GrowLarge and FreeLarge with the pointer, so the two must change
 * together.
 */
#include "platform/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/LargeAllocation.h"

namespace ecr {
namespace {

// The first room a buffer takes: a few rows of a report grow it no more than once.
constexpr std::size_t kFirstCapacity = std::size_t{64} << 10;

}  // namespace

ByteBuffer::ByteBuffer(const ByteBuffer& other) {
    Reserve(other.size_);
    // An empty source may have a null data_, which memcpy must not be given even for no bytes.
    if (other.size_ != 0) {
        std::memcpy(data_, other.data_, other.size_);
    }
    size_ = other.size_;
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other) {
        // Copied aside first: if the memory cannot be had, this buffer still holds its old bytes.
        ByteBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

ByteBuffer::~ByteBuffer() {
    Release();
}

void ByteBuffer::Release() {
    FreeLarge(data_, capacity_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

void ByteBuffer::Grow(std::size_t needed) {
    // The caller's size_ + length has wrapped round when it comes out below size_.
    if (needed < size_) {
        throw std::bad_alloc();  // more than an address can reach
    }
    // Doubling keeps repeated small appends cheap: a full 64 KiB buffer asked for one more byte
    // goes to 128 KiB.
    Reserve(std::max({needed, 2 * capacity_, kFirstCapacity}));
}

void ByteBuffer::Reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    data_ = static_cast<char*>(GrowLarge(data_, capacity_, capacity));
    capacity_ = capacity;
}

}  // namespace ecr
