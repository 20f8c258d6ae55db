#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/System.h"

namespace ecr {
namespace {

// The kernel's own limit on the links followed in one path.
constexpr int kMostLinksFollowed = 40;

// The folder part of `path` with its final "/", or "" for a bare name.
std::string FolderOf(const std::string& path) {
    return path.substr(0, FolderPartLength(path));
}

const char* FolderOrHere(const std::string& folder) {
    return folder.empty() ? "." : folder.c_str();
}

// Syncs the folder so that the rename itself survives a power cut.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(FolderOrHere(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writers that take a file name open the unnamed file again through /proc, as does the link that
// names it once complete; without /proc it is given up for a named one. The descriptor and its
// path go to `fd` and `path`; false when the folder takes no unnamed file.
bool OpenUnnamed(const std::string& folder, mode_t mode, int& fd, std::string& path) {
    const int opened = ::open(FolderOrHere(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (opened < 0) {
        return false;
    }
    std::string reopened = "/proc/self/fd/" + std::to_string(opened);
    if (::access(reopened.c_str(), W_OK) != 0) {
        ::close(opened);
        return false;
    }
    fd = opened;
    path = std::move(reopened);
    return true;
}

// Whether `path` names something that exists and is neither a plain file nor a folder: what the
// kernel itself finds, for "/dev/stdout" leads through /proc to a pipe that has no path.
bool NamesNoPlainFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

}  // namespace

Result<std::string> WrittenPath(const std::string& target) {
    namespace fs = std::filesystem;
    fs::path path = target;
    for (int followed = 0;; ++followed) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            if (followed == 0) {
                return target;
            }
            const fs::path real = fs::weakly_canonical(path, ec);
            return ec ? path.string() : real.string();
        }
        if (followed == kMostLinksFollowed) {
            errno = ELOOP;
            return Status::Failure(SystemError(target));
        }
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            return Status::Failure(target + ": " + ec.message());
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!committed_ && !temporaryName_.empty()) {
        ::unlink(temporaryName_.c_str());
    }
}

Status AtomicFile::Open() {
    if (fd_ >= 0 || !temporaryPath_.empty()) {
        return Status::Failure(target_ + ": already open");
    }
    if (NamesNoPlainFile(target_)) {
        // Nothing to replace: the bytes go straight to the device or the pipe.
        if (Status passed = PassesOutputCheck(); !passed.ok()) {
            return passed;
        }
        // A pipe that nothing reads yet is refused at once rather than waited on.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) {
            return Status::Failure(errno == ENXIO ? target_ + ": nothing reads from the pipe"
                                                  : SystemError("cannot open " + target_));
        }
        // The writes wait for the reader as any others.
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            return Status::Failure(SystemError("cannot open " + target_));
        }
        straight_ = true;
        temporaryPath_ = target_;
        return {};
    }
    const Result<std::string> real = WrittenPath(target_);
    if (!real.ok()) {
        return real.status();
    }
    target_ = *real;
    const std::string folder = FolderOf(target_);
    const std::string name = target_.substr(folder.size());
    if (name.empty() || name == "." || name == "..") {
        return Status::Failure(target_ + ": not a file name");
    }

    // The target must be none of the run's inputs, and an existing one a plain file open to
    // writing: the rename would otherwise replace a register file, a folder or a file its owner
    // marked read-only.
    if (Status passed = PassesOutputCheck(); !passed.ok()) {
        return passed;
    }
    mode_t mode = 0666;
    struct stat info {};
    const bool replacing = ::stat(target_.c_str(), &info) == 0;
    if (replacing) {
        if (!S_ISREG(info.st_mode)) {
            return Status::Failure(target_ + ": not a plain file");
        }
        if ((info.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0) {
            return Status::Failure(target_ + ": the file is read-only");
        }
        mode = info.st_mode & 0777;
    } else if (errno != ENOENT) {
        return Status::Failure(SystemError(target_));
    }

    // Created with the target's own bits (or the usual ones under the umask for a new file).
    if (!OpenUnnamed(folder, mode, fd_, temporaryPath_)) {
        const bool created = MakeNamed([&](const std::string& candidate) {
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                         mode);
            return fd_ >= 0;
        });
        if (!created) {
            return Status::Failure(
                SystemError("cannot create a file in " + std::string(FolderOrHere(folder))));
        }
        temporaryPath_ = temporaryName_;
    }
    if (replacing && ::fchmod(fd_, mode) != 0) {
        return Status::Failure(SystemError(target_));
    }
    return {};
}

Status AtomicFile::Commit() {
    if (fd_ < 0) {
        return Status::Failure(target_ + ": not open");
    }
    if (straight_) {
        // A close can report a lost write; there is nothing to put in place.
        if (::close(std::exchange(fd_, -1)) != 0) {
            return Status::Failure(SystemError("cannot write " + target_));
        }
        committed_ = true;
        return {};
    }
    // The sync covers what a writer given TemporaryPath wrote through its own descriptor.
    bool written = ::fsync(fd_) == 0;
    if (written && temporaryName_.empty()) {
        // A link cannot replace a file: the unnamed file gets a temporary name first.
        written = MakeNamed([&](const std::string& candidate) {
            return ::linkat(AT_FDCWD, temporaryPath_.c_str(), AT_FDCWD, candidate.c_str(),
                            AT_SYMLINK_FOLLOW) == 0;
        });
    }
    // A close can report a lost write.
    written = written && ::close(std::exchange(fd_, -1)) == 0;
    if (!written) {
        return Status::Failure(SystemError("cannot write " + target_));
    }
    if (Status passed = PassesOutputCheck(); !passed.ok()) {
        return passed;
    }
    if (::rename(temporaryName_.c_str(), target_.c_str()) != 0) {
        return Status::Failure(SystemError("cannot replace " + target_));
    }
    committed_ = true;
    listed_.reset();
    SyncFolder(FolderOf(target_));
    return {};
}

}  // namespace ecr
