#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <utility>

#include "platform/ErrorText.h"
#include "platform/System.h"
#include "platform/windows/WideText.h"

// On Windows the temporary has its short hidden name from the start, a target's read-only
// attribute refuses it, and the target's name is taken as it is: a link is replaced like a file.
namespace ecr {

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) {
        ::_close(fd_);
    }
    if (!committed_ && !temporaryName_.empty()) {
        ::DeleteFileW(Widened(temporaryName_).c_str());
    }
}

Status AtomicFile::Open() {
    if (fd_ >= 0 || !temporaryPath_.empty()) {
        return Status::Failure(target_ + ": already open");
    }
    const std::string folder = target_.substr(0, FolderPartLength(target_));
    const std::string name = target_.substr(folder.size());
    if (name.empty() || name == "." || name == "..") {
        return Status::Failure(target_ + ": not a file name");
    }

    // The target must be none of the run's inputs, and an existing one a plain file open to
    // writing.
    if (Status passed = PassesOutputCheck(); !passed.ok()) {
        return passed;
    }
    const DWORD attributes = ::GetFileAttributesW(Widened(target_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
            return Status::Failure(target_ + ": not a plain file");
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            return Status::Failure(target_ + ": the file is read-only");
        }
    } else if (const DWORD cause = ::GetLastError();
               cause != ERROR_FILE_NOT_FOUND && cause != ERROR_PATH_NOT_FOUND) {
        return Status::Failure(LastErrorText(target_));
    }

    const bool created = MakeNamed([&](const std::string& candidate) {
        fd_ = ::_wopen(Widened(candidate).c_str(),
                       _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                       _S_IREAD | _S_IWRITE);
        return fd_ >= 0;
    });
    if (!created) {
        return Status::Failure(
            SystemError("cannot create a file in " + (folder.empty() ? "." : folder)));
    }
    temporaryPath_ = temporaryName_;
    return {};
}

Status AtomicFile::Commit() {
    if (fd_ < 0) {
        return Status::Failure(target_ + ": not open");
    }
    // _commit flushes the system's buffers of the file to the disk; a close can report a lost
    // write.
    const bool written = ::_commit(fd_) == 0 && ::_close(std::exchange(fd_, -1)) == 0;
    if (!written) {
        return Status::Failure(SystemError("cannot write " + target_));
    }
    if (Status passed = PassesOutputCheck(); !passed.ok()) {
        return passed;
    }
    if (!::MoveFileExW(Widened(temporaryName_).c_str(), Widened(target_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Status::Failure(LastErrorText("cannot replace " + target_));
    }
    committed_ = true;
    listed_.reset();
    return {};
}

Result<std::string> WrittenPath(const std::string& target) {
    return target;
}

}  // namespace ecr
