#include "platform/InterruptCleanup.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace ecr {
namespace {

// An entry is claimed (its path being copied, not yet seen by the handler), then listed; the
// handler reads only listed entries, from whichever thread the signal reaches.
enum EntryState : int { kFree, kClaimed, kListed };

struct Entry {
    std::atomic<int> state{kFree};
    char path[PATH_MAX]{};
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");

// A few files at once: an export writes one temporary at a time.
std::array<Entry, 8> entries;

extern "C" void RemoveListedAndEnd(int signal) {
    // Files first, then the folders they were in; each call fails harmlessly on the other kind.
    for (Entry& entry : entries) {
        if (entry.state.load(std::memory_order_acquire) == kListed) {
            ::unlink(entry.path);
        }
    }
    for (Entry& entry : entries) {
        if (entry.state.load(std::memory_order_acquire) == kListed) {
            ::rmdir(entry.path);
        }
    }
    // Blocked while this runs, the signal raised again ends the program once the handler returns.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
}

}  // namespace

void InstallInterruptCleanup() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 ||
            ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveListedAndEnd;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        ::sigaction(signal, &action, nullptr);
    }
}

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path) {
    if (path.size() >= PATH_MAX) {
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
