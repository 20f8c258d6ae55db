#include "platform/System.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sendfile.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/ErrorText.h"
#include "platform/WorkStatus.h"

namespace ecr {

PathKind KindOfPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode) ? PathKind::PlainFile : PathKind::Other;
    }
    return errno == ENOENT ? PathKind::Missing : PathKind::Failed;
}

std::vector<std::string> NamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    // The entries "." and ".." come through as well where the system lists them.
    while (const dirent* entry = ::readdir(dir)) {
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

bool MatchesPatternIgnoringCase(const std::string& pattern, const std::string& name) {
    // Without FNM_PATHNAME or FNM_PERIOD, a * also matches a slash or a leading dot.
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || ::strncasecmp(a.data(), b.data(), a.size()) == 0);
}

bool IsPathSeparator(char c) {
    return c == '/';
}

std::string WithFolderSeparator(const std::string& folder) {
    return folder.empty() || IsPathSeparator(folder.back()) ? folder : folder + "/";
}

// "a/b.txt" gives 2: the first two characters are the folder "a/", the rest is the bare name.
std::size_t FolderPartLength(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

int OpenPlainFileForReading(const std::string& path) {
    // O_NONBLOCK: should the name have become a pipe since it was looked at, the open must not
    // wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    // Checked on the open descriptor, so the answer holds for the very file returned, whatever the
    // name refers to by now.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// The bytes a read of the system gives, the read asked again while a signal interrupts it.
template <typename SystemRead>
std::optional<std::size_t> Uninterrupted(SystemRead read) {
    for (;;) {
        const ssize_t n = read();
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

}  // namespace

std::optional<std::size_t> ReadSomeAt(int fd, void* dest, std::size_t length, std::int64_t offset) {
    return Uninterrupted([&] { return ::pread(fd, dest, length, offset); });
}

std::optional<std::size_t> ReadSome(int fd, void* dest, std::size_t length) {
    return Uninterrupted([&] { return ::read(fd, dest, length); });
}

std::int64_t SizeOfOpenFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}

bool WriteWhole(int fd, std::string_view bytes) {
    // One write may take only part: if 4 of 10 bytes go out, the loop carries on with the last 6.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                // A write that returns 0 sets no errno, yet callers are promised one on failure.
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::size_t> CopySomeInSystem(int source, std::int64_t offset, int target,
                                            std::size_t length) {
#ifdef __linux__
    struct stat info {};
    if (::fstat(target, &info) != 0) {
        return std::nullopt;
    }
    for (bool plain = S_ISREG(info.st_mode);;) {
        off_t from = offset;
        const ssize_t n = plain ? ::copy_file_range(source, &from, target, nullptr, length, 0)
                                : ::sendfile(target, source, &from, length);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno == EINTR) {
            continue;
        }
        // Between two filesystems, or onto one that takes no such copy, sendfile may still do.
        const bool refused =
            errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS;
        if (!plain || !refused) {
            return std::nullopt;
        }
        plain = false;
    }
#else
    static_cast<void>(source);
    static_cast<void>(offset);
    static_cast<void>(target);
    static_cast<void>(length);
    errno = ENOSYS;
    return std::nullopt;
#endif
}

std::optional<std::size_t> MoveSomeFromPipe(int source, int target, std::size_t length) {
#ifdef __linux__
    for (;;) {
        const ssize_t n = ::splice(source, nullptr, target, nullptr, length, SPLICE_F_MOVE);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
#else
    static_cast<void>(source);
    static_cast<void>(target);
    static_cast<void>(length);
    errno = ENOSYS;
    return std::nullopt;
#endif
}

std::optional<std::size_t> PipeCapacity(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) {
        return std::nullopt;
    }
#ifdef F_GETPIPE_SZ
    const int size = ::fcntl(fd, F_GETPIPE_SZ);
    if (size > 0) {
        return static_cast<std::size_t>(size);
    }
#endif
    return std::nullopt;
}

void CloseFile(int fd) {
    ::close(fd);
}

bool MakePrivateFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0700) == 0;
}

std::optional<std::string> MakeUniqueFolder(const std::string& parent, std::string_view prefix) {
    // mkdtemp makes the folder with the mode 0700, and puts letters and digits for the X's.
    std::string pattern =
        (std::filesystem::path(parent) / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return pattern;
}

std::optional<std::string> MakeScratchFolder(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    return MakeUniqueFolder(error ? "/tmp" : temporary.string(), prefix);
}

bool IsOwnFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

Status MakeFileReadOnly(const std::string& path) {
    if (::chmod(path.c_str(), S_IRUSR) != 0) {
        return Status::Failure("cannot make " + path + " read-only: " + std::strerror(errno));
    }
    return {};
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

Status MakeCurrentFolder(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0) {
        return Status::Failure(std::strerror(errno));
    }
    return {};
}

void UseBinaryStandardStreams() {}  // a POSIX system has no text mode

void UseParentConsole() {}

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

StandardErrorSilenced::StandardErrorSilenced() {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) {
        return;
    }
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(null);
}

StandardErrorSilenced::~StandardErrorSilenced() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
}

}  // namespace ecr
