/*
 * Claims a lock per user and name by taking an exclusive flock on a file in the user's runtime
 * folder. The kernel drops the lock once the last copy of the descriptor is closed, even after a
 * crash, so a leftover file blocks nobody.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ecr {

std::optional<std::string> PrivateRuntimeFolder(const std::string& parent) {
    const std::string folder = parent + "/ecr-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    // A folder that already existed may belong to someone else: lstat does not follow a symbolic
    // link, so a link is refused, and the mode test refuses any right for group or others, so 0700
    // passes and 0755 does not.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> UserRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime);
    }
    return PrivateRuntimeFolder("/tmp");
}

InstanceLock ClaimInstanceLock(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return InstanceLock::Unavailable;
    }
    const std::optional<std::string> folder = UserRuntimeFolder();
    if (!folder) {
        return InstanceLock::Unavailable;
    }
    const std::string path = *folder + "/" + std::string(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return InstanceLock::Unavailable;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        return InstanceLock::Acquired;  // the descriptor stays open until the process ends
    }
    // The close may overwrite errno, so the reason flock failed is kept first.
    const int cause = errno;
    ::close(fd);
    return cause == EWOULDBLOCK ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
}

}  // namespace ecr
