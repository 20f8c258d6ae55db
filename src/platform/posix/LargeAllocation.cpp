/*
 * Serves blocks below 4 MiB from malloc and larger ones from anonymous mappings advised to use
 * huge pages. Nothing records which kind a block is: GrowLarge and FreeLarge work it out from the
 * size the caller passes, so that must be the size last requested for the block.
 */
#include "platform/LargeAllocation.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace ecr {
namespace {

constexpr std::size_t kMappedFrom = std::size_t{4} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Rounds up to whole 2 MiB pages: 5 MiB becomes 6 MiB. Mapping, growing and unmapping must agree
// on this length.
std::size_t MappedSize(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

void* Map(std::size_t bytes) {
    const std::size_t size = MappedSize(bytes);
    void* area = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::madvise(area, size, MADV_HUGEPAGE);
    return area;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes >= kMappedFrom) {
        return Map(bytes);
    }
    // malloc(0) may return null, which would pass for a failure here.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

// `largerBytes` must not be below `bytes`, since a value under the threshold is taken to mean a
// malloc block. If growth throws, the old block is intact and still the caller's.
void* GrowLarge(void* block, std::size_t bytes, std::size_t largerBytes) {
    if (block == nullptr) {
        return AllocateLarge(largerBytes);
    }
    if (largerBytes < kMappedFrom) {
        void* grown = std::realloc(block, largerBytes);
        if (grown == nullptr) {
            throw std::bad_alloc();
        }
        return grown;
    }
    // Crossing the threshold, such as from 3 MiB to 5 MiB: realloc cannot turn a heap block into
    // this kind of mapping, so the contents are copied.
    if (bytes < kMappedFrom) {
        void* mapped = Map(largerBytes);
        std::memcpy(mapped, block, bytes);
        std::free(block);
        return mapped;
    }
    const std::size_t size = MappedSize(largerBytes);
    void* area = ::mremap(block, MappedSize(bytes), size, MREMAP_MAYMOVE);
    if (area == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::madvise(area, size, MADV_HUGEPAGE);
    return area;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (bytes >= kMappedFrom) {
        ::munmap(block, MappedSize(bytes));
    } else {
        std::free(block);
    }
}

std::size_t PhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0
               ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize)
               : static_cast<std::size_t>(-1);
}

}  // namespace ecr
