/*
 * Counts the opens of one file, and the renames onto it, from inotify events on its parent folder.
 * The constructor starts the watch, the kernel queues events from then on, and Take drains the
 * queue, keeping those that carry the file's name.
 */
#include "support/FileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace ecr::test {

FileWatch::FileWatch(const std::filesystem::path& file)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(file.filename().string()) {
    // The folder is watched: a file renamed over the watched one is a new file.
    if (fd_ < 0 ||
        ::inotify_add_watch(fd_, file.parent_path().c_str(), IN_OPEN | IN_MOVED_TO) < 0) {
        throw std::runtime_error("cannot watch " + file.string());
    }
}

FileWatch::~FileWatch() {
    ::close(fd_);
}

FileAccesses FileWatch::Take() {
    FileAccesses accesses;
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read fails once the queue is empty and the loop ends
    // instead of waiting.
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            if (event.len > 0 && name_ == name) {
                accesses.opens += (event.mask & IN_OPEN) != 0;
                accesses.replacements += (event.mask & IN_MOVED_TO) != 0;
            }
            // The length covers the name's padding: a 16-byte header with a length of 16 moves on
            // 32 bytes.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return accesses;
}

}  // namespace ecr::test
