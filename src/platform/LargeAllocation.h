#pragma once
// Memory for large report buffers: from 4 MiB on, mapped straight from the system and asked for
// huge pages, so that filling tens of megabytes costs a few page faults rather than thousands.
// Smaller blocks come from the ordinary heap. Nothing is cleared.
#include <cstddef>
#include <new>

namespace ecr {

// Throws std::bad_alloc when the memory cannot be had.
void* AllocateLarge(std::size_t bytes);
// `bytes` as given to AllocateLarge.
void FreeLarge(void* block, std::size_t bytes) noexcept;

// The same as a standard allocator, for the vectors of a large report.
template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const LargeAllocator<U>&) const {
        return true;
    }
};

}  // namespace ecr
