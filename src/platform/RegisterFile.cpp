#include "platform/RegisterFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <utility>

#include "platform/FilesRead.h"

namespace ecr {
namespace {

// The most room a whole-file read makes before it has read anything.
constexpr std::int64_t kMostReserved = std::int64_t{64} << 20;

// Register files are plain files: a folder, a pipe or a device is never one (a pipe would block
// the open, a device could be read without end).
bool IsPlainFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The plain files in `folder` whose names `wanted` accepts.
std::vector<std::string> PlainFilesIn(const std::string& folder,
                                      const std::function<bool(const char* name)>& wanted) {
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!wanted(entry->d_name)) {
            continue;
        }
        std::string candidate = folder + entry->d_name;
        if (IsPlainFile(candidate)) {
            found.push_back(std::move(candidate));
        }
    }
    ::closedir(dir);
    return found;
}

// The one plain file in `folder` whose name equals `name` without regard to case.
std::optional<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
    std::vector<std::string> found = PlainFilesIn(folder, [&name](const char* candidate) {
        return ::strcasecmp(candidate, name.c_str()) == 0;
    });
    return found.size() == 1 ? std::optional<std::string>(std::move(found.front())) : std::nullopt;
}

}  // namespace

std::optional<std::string> ResolveRegisterPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode) ? std::optional<std::string>(path) : std::nullopt;
    }
    if (errno != ENOENT) {
        return std::nullopt;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    return FindIgnoringCase(folder, name);
}

std::vector<std::string> FindRegisterFiles(const std::string& folder,
                                           const std::vector<std::string>& patterns) {
    std::vector<std::string> found = PlainFilesIn(folder, [&patterns](const char* name) {
        return std::any_of(patterns.begin(), patterns.end(), [name](const std::string& pattern) {
            return ::fnmatch(pattern.c_str(), name, FNM_CASEFOLD) == 0;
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
    // O_NONBLOCK: should the name have become a pipe since it was resolved, the open must not wait.
    const int fd = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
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
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

RegisterFile::~RegisterFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::int64_t RegisterFile::Size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return -1;
    }
    return info.st_size;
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
        const ssize_t n = ::pread(fd_, bytes + done, length - done, position);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        done += static_cast<std::size_t>(n);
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
        const ssize_t n =
            ::pread(fd_, block.data(), block.size(), static_cast<std::int64_t>(out.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            out.clear();
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.insert(out.end(), block.begin(), block.begin() + n);
    }
}

}  // namespace ecr
