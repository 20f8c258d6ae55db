/*
 * Picks mmap or malloc by the byte count alone and keeps no record of the choice, so a block must
 * be freed with the count it was allocated with.
 */
#include "platform/LargeAllocation.h"

#include <sys/mman.h>

#include <cstdlib>

namespace ecr {
namespace {

constexpr std::size_t kMappedFrom = std::size_t{4} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Rounds up to whole 2 MiB pages: 5 MiB becomes 6, 4 MiB stays 4.
std::size_t MappedSize(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes >= kMappedFrom) {
        const std::size_t size = MappedSize(bytes);
        void* area =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED) {
            throw std::bad_alloc();
        }
        ::madvise(area, size, MADV_HUGEPAGE);
        return area;
    }
    // malloc(0) may return null, which would read as exhausted memory below.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    // Repeats the allocation's test, since munmap and free cannot stand in for each other.
    if (bytes >= kMappedFrom) {
        ::munmap(block, MappedSize(bytes));
    } else {
        std::free(block);
    }
}

}  // namespace ecr
