#include "platform/RegisterFile.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "platform/FilesRead.h"
#include "platform/System.h"

namespace ecr {
namespace {

// The most room a whole-file read makes before it has read anything.
constexpr std::int64_t kMostReserved = std::int64_t{64} << 20;

// Register files are plain files: a folder, a pipe or a device is never one (a pipe would block
// the open, a device could be read without end).
bool IsPlainFile(const std::string& path) {
    return KindOfPath(path) == PathKind::PlainFile;
}

// The plain files in `folder` whose names `wanted` accepts.
std::vector<std::string> PlainFilesIn(const std::string& folder,
                                      const std::function<bool(const std::string& name)>& wanted) {
    std::vector<std::string> found;
    for (const std::string& name : NamesInFolder(folder)) {
        if (!wanted(name)) {
            continue;
        }
        std::string candidate = folder + name;
        if (IsPlainFile(candidate)) {
            found.push_back(std::move(candidate));
        }
    }
    return found;
}

// The one plain file in `folder` whose name equals `name` without regard to case.
std::optional<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
    std::vector<std::string> found = PlainFilesIn(folder, [&name](const std::string& candidate) {
        return EqualIgnoringCase(candidate, name);
    });
    return found.size() == 1 ? std::optional<std::string>(std::move(found.front())) : std::nullopt;
}

}  // namespace

std::optional<std::string> ResolveRegisterPath(const std::string& path) {
    switch (KindOfPath(path)) {
        case PathKind::PlainFile:
            return path;
        case PathKind::Missing:
            break;
        case PathKind::Other:
        case PathKind::Failed:
            return std::nullopt;
    }
    const std::size_t folderLength = FolderPartLength(path);
    const std::string folder = path.substr(0, folderLength);
    const std::string name = path.substr(folderLength);
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    return FindIgnoringCase(folder, name);
}

std::vector<std::string> FindRegisterFiles(const std::string& folder,
                                           const std::vector<std::string>& patterns) {
    std::vector<std::string> found = PlainFilesIn(folder, [&patterns](const std::string& name) {
        return std::any_of(patterns.begin(), patterns.end(), [&name](const std::string& pattern) {
            return MatchesPatternIgnoringCase(pattern, name);
        });
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<RegisterFile> RegisterFile::Open(const std::string& path) {
    const std::optional<std::string> resolved = ResolveRegisterPath(path);
    if (!resolved) {
        return std::nullopt;
    }
    const int fd = OpenPlainFileForReading(*resolved);
    if (fd < 0) {
        return std::nullopt;
    }
    NoteFileRead(fd);
    return RegisterFile(fd);
}

RegisterFile::RegisterFile(int fd) : fd_(fd) {}

RegisterFile::RegisterFile(RegisterFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

RegisterFile& RegisterFile::operator=(RegisterFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            CloseFile(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

RegisterFile::~RegisterFile() {
    if (fd_ >= 0) {
        CloseFile(fd_);
    }
}

std::int64_t RegisterFile::Size() const {
    return fd_ < 0 ? -1 : SizeOfOpenFile(fd_);
}

std::size_t RegisterFile::ReadAt(std::int64_t offset, void* dest, std::size_t length) {
    bool failed = false;
    return Read(offset, dest, length, failed);
}

std::optional<std::size_t> RegisterFile::ReadBlock(std::int64_t offset, void* dest,
                                                   std::size_t length) {
    bool failed = false;
    const std::size_t done = Read(offset, dest, length, failed);
    return failed ? std::nullopt : std::optional<std::size_t>(done);
}

std::size_t RegisterFile::Read(std::int64_t offset, void* dest, std::size_t length, bool& failed) {
    if (fd_ < 0 || offset < 0) {
        return 0;
    }
    // No byte beyond what the largest file offset can address.
    const auto room = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - offset);
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, room));
    auto* bytes = static_cast<unsigned char*>(dest);
    std::size_t done = 0;
    while (done < length) {
        const std::int64_t position = offset + static_cast<std::int64_t>(done);
        const std::optional<std::size_t> n = ReadSomeAt(fd_, bytes + done, length - done, position);
        if (!n || *n == 0) {
            failed = !n;
            break;
        }
        done += *n;
    }
    return done;
}

bool RegisterFile::ReadAll(std::vector<unsigned char>& out) {
    out.clear();
    if (fd_ < 0) {
        return false;
    }
    // Block by block to the end of the file: the result holds what was really read, whatever
    // size the file claims, and a file that grows or shrinks meanwhile is read to its end.
    std::vector<unsigned char> block(std::size_t{1} << 20);
    // Room for the size the file has now, so a large file is not moved as it is read; but no more
    // than a register's files take, for the size is only what the file claims.
    out.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(Size(), 0, kMostReserved)));
    for (;;) {
        const std::optional<std::size_t> n =
            ReadSomeAt(fd_, block.data(), block.size(), static_cast<std::int64_t>(out.size()));
        if (!n) {
            out.clear();
            return false;
        }
        if (*n == 0) {
            return true;
        }
        out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(*n));
    }
}

}  // namespace ecr
