#include "platform/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/LargeAllocation.h"

namespace ecr {

ByteBuffer::ByteBuffer(const ByteBuffer& other) {
    Reserve(other.size_);
    if (other.size_ != 0) {
        std::memcpy(data_, other.data_, other.size_);
    }
    size_ = other.size_;
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other) {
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
    Reserve(std::max(needed, 2 * capacity_));
}

void ByteBuffer::Reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    auto* data = static_cast<char*>(AllocateLarge(capacity));
    const std::size_t size = size_;
    if (size != 0) {
        std::memcpy(data, data_, size);
    }
    Release();
    data_ = data;
    size_ = size;
    capacity_ = capacity;
}

}  // namespace ecr
