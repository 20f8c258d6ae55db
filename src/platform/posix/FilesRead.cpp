/*
 * Keeps a process-wide set of the files that have been read, keyed by identity rather than by
 * name. NoteFileRead adds the file behind an open descriptor and IsFileRead looks a path up, so
 * another spelling, a hard link or a symbolic link still finds it. Both hold the record's mutex
 * while they use the set.
 */
#include "platform/FilesRead.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>

namespace ecr {
namespace {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // When the inode was made; where the file system keeps no such time, its last change.
    std::int64_t madeSeconds = 0;
    std::uint32_t madeNanoseconds = 0;

    // std::set needs this ordering; the device, the inode and both parts of the time must agree
    // for a match.
    auto operator<=>(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(int folder, const char* path, int flags) {
    struct statx info {};
    if (::statx(folder, path, flags, STATX_INO | STATX_BTIME | STATX_CTIME, &info) != 0 ||
        (info.stx_mask & STATX_INO) == 0) {
        return std::nullopt;
    }
    const statx_timestamp made =
        (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime : info.stx_ctime;
    // Major number 8 and minor number 1 pack into 0x800000001, so no two devices share a value.
    return FileIdentity{(std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor,
                        info.stx_ino, made.tv_sec, made.tv_nsec};
}

struct Record {
    std::mutex mutex;
    std::set<FileIdentity> files;
};

Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

void NoteFileRead(int fd) {
    const std::optional<FileIdentity> identity = IdentityOf(fd, "", AT_EMPTY_PATH);
    if (!identity) {
        return;
    }
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    record.files.insert(*identity);
}

bool IsFileRead(const std::string& path) {
    const std::optional<FileIdentity> identity = IdentityOf(AT_FDCWD, path.c_str(), 0);
    if (!identity) {
        return false;
    }
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    return record.files.contains(*identity);
}

}  // namespace ecr
