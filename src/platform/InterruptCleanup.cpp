#include "platform/InterruptCleanup.h"

#include <array>
#include <atomic>
#include <cstring>

namespace ecr {
namespace {

// An entry is claimed (its path being copied, not yet seen by the handler), then listed; the
// handler reads only listed entries, from whichever thread the signal reaches.
enum EntryState : int { kFree, kClaimed, kListed };

// The longest path listed, with its NUL: Linux's own limit on a path.
constexpr std::size_t kLongestPath = 4096;

struct Entry {
    std::atomic<int> state{kFree};
    char path[kLongestPath]{};
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");

// A few files at once: an export writes one temporary at a time.
std::array<Entry, 8> entries;

}  // namespace

void ForEachListedPath(void (*remove)(const char* path)) noexcept {
    for (Entry& entry : entries) {
        if (entry.state.load(std::memory_order_acquire) == kListed) {
            remove(entry.path);
        }
    }
}

void ForgetListedPaths() noexcept {
    for (Entry& entry : entries) {
        entry.state.store(kFree, std::memory_order_release);
    }
}

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path) {
    if (path.size() >= kLongestPath) {
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int expected = kFree;
        if (entries[i].state.compare_exchange_strong(expected, kClaimed,
                                                     std::memory_order_acquire)) {
            std::memcpy(entries[i].path, path.c_str(), path.size() + 1);
            entries[i].state.store(kListed, std::memory_order_release);
            entry_ = static_cast<int>(i);
            return;
        }
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    if (entry_ >= 0) {
        entries[static_cast<std::size_t>(entry_)].state.store(kFree, std::memory_order_release);
    }
}

}  // namespace ecr
