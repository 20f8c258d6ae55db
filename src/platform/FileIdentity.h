#pragma once
// What tells one file from every other on the machine, whatever its name: the device (volume), the
// file's number on it (inode, file index) and when it was made, so that a new file that reuses the
// number of one deleted since is not taken for it. Each side of the platform layer fills it.
#include <cstdint>
#include <optional>
#include <string>

namespace ecr {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    // When the file was made; where the file system keeps no such time, its last change.
    std::int64_t madeSeconds = 0;
    std::uint32_t madeFraction = 0;

    auto operator<=>(const FileIdentity&) const = default;
};

// The identity of the open file `fd`; nothing when the system cannot tell.
std::optional<FileIdentity> IdentityOfOpenFile(int fd);
// The identity of the file `path` names, its symbolic links followed; nothing when it names none.
std::optional<FileIdentity> IdentityOfPath(const std::string& path);

}  // namespace ecr
