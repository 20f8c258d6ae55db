#pragma once
// Memory for large report buffers: from 4 MiB on, mapped straight from the system and asked for
// huge pages, so that filling tens of megabytes costs a few page faults rather than thousands,
// and grown by moving the pages rather than their bytes. Smaller blocks come from the ordinary
// heap. Nothing is cleared.
#include <cstddef>

namespace ecr {

// Throws std::bad_alloc when the memory cannot be had.
void* AllocateLarge(std::size_t bytes);
// `block` of `bytes` (as given to AllocateLarge) made `largerBytes` long, its bytes kept: the
// block returned replaces it. A mapped block grows without a copy and without holding the old
// and the new block at once. Throws std::bad_alloc, `block` still valid, when the memory cannot
// be had.
void* GrowLarge(void* block, std::size_t bytes, std::size_t largerBytes);
// `bytes` as given to AllocateLarge or GrowLarge.
void FreeLarge(void* block, std::size_t bytes) noexcept;

// The machine's main memory in bytes.
std::size_t PhysicalMemory();

}  // namespace ecr
