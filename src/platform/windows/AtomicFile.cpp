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

bool AtomicFile::Open(std::string* error) {
    if (fd_ >= 0 || !temporaryPath_.empty()) {
        SetError(error, target_ + ": already open");
        return false;
    }
    const std::string folder = target_.substr(0, FolderPartLength(target_));
    const std::string name = target_.substr(folder.size());
    if (name.empty() || name == "." || name == "..") {
        SetError(error, target_ + ": not a file name");
        return false;
    }

    // The target must be none of the run's inputs, and an existing one a plain file open to
    // writing.
    if (!PassesOutputCheck(error)) {
        return false;
    }
    const DWORD attributes = ::GetFileAttributesW(Widened(target_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
            SetError(error, target_ + ": not a plain file");
            return false;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            SetError(error, target_ + ": the file is read-only");
            return false;
        }
    } else if (const DWORD cause = ::GetLastError();
               cause != ERROR_FILE_NOT_FOUND && cause != ERROR_PATH_NOT_FOUND) {
        SetError(error, LastErrorText(target_));
        return false;
    }

    const bool created = MakeNamed([&](const std::string& candidate) {
        fd_ = ::_wopen(Widened(candidate).c_str(),
                       _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                       _S_IREAD | _S_IWRITE);
        return fd_ >= 0;
    });
    if (!created) {
        SetError(error, SystemError("cannot create a file in " + (folder.empty() ? "." : folder)));
        return false;
    }
    temporaryPath_ = temporaryName_;
    return true;
}

bool AtomicFile::Commit(std::string* error) {
    if (fd_ < 0) {
        SetError(error, target_ + ": not open");
        return false;
    }
    // _commit flushes the system's buffers of the file to the disk; a close can report a lost
    // write.
    const bool written = ::_commit(fd_) == 0 && ::_close(std::exchange(fd_, -1)) == 0;
    if (!written) {
        SetError(error, SystemError("cannot write " + target_));
        return false;
    }
    if (!PassesOutputCheck(error)) {
        return false;
    }
    if (!::MoveFileExW(Widened(temporaryName_).c_str(), Widened(target_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        SetError(error, LastErrorText("cannot replace " + target_));
        return false;
    }
    committed_ = true;
    listed_.reset();
    return true;
}

std::optional<std::string> WrittenPath(const std::string& target, std::string*) {
    return target;
}

}  // namespace ecr
