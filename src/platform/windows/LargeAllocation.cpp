#include "platform/LargeAllocation.h"

#include <windows.h>

#include <cstdlib>
#include <new>

// On Windows every block comes from the C library's heap, which takes a large one straight from
// the system's virtual memory itself.
namespace ecr {

void* AllocateLarge(std::size_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void* GrowLarge(void* block, std::size_t, std::size_t largerBytes) {
    void* grown = std::realloc(block, largerBytes == 0 ? 1 : largerBytes);
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    return grown;
}

void FreeLarge(void* block, std::size_t) noexcept {
    std::free(block);
}

std::size_t PhysicalMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return ::GlobalMemoryStatusEx(&status) ? static_cast<std::size_t>(status.ullTotalPhys)
                                           : static_cast<std::size_t>(-1);
}

}  // namespace ecr
