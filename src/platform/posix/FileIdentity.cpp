/*
 * Identifies a file by device, inode number and a timestamp, so different names for one file yield
 * the same identity; the descriptor and path lookups share one statx call.
 */
#include "platform/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace ecr {
namespace {

std::optional<FileIdentity> IdentityOf(int folder, const char* path, int flags) {
    struct statx info {};
    if (::statx(folder, path, flags, STATX_INO | STATX_BTIME | STATX_CTIME, &info) != 0 ||
        (info.stx_mask & STATX_INO) == 0) {
        return std::nullopt;
    }
    // The creation time tells a file from a later one given the same inode number; file systems
    // without it supply the change time.
    const statx_timestamp made =
        (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime : info.stx_ctime;
    return FileIdentity{(std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor,
                        info.stx_ino, made.tv_sec, made.tv_nsec};
}

}  // namespace

std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
    return IdentityOf(fd, "", AT_EMPTY_PATH);
}

std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
    return IdentityOf(AT_FDCWD, path.c_str(), 0);
}

}  // namespace ecr
