#include "platform/AtomicFile.h"

#include <random>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/FilesRead.h"
#include "platform/System.h"

namespace ecr {
namespace {

// A name for the temporary: short, so that beside a target of any length it stays within the
// filesystem's limit on a name.
std::string FreshTemporaryName() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both bounds are inclusive and sizeof counts the closing NUL: 63 - 2 = 61, the index of the
    // last of 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".ecr";
    for (int i = 0; i < 8; ++i) {
        name.push_back(kLetters[pick(device)]);
    }
    return name;
}

constexpr int kNameAttempts = 100;

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {}

bool AtomicFile::MakeNamed(const std::function<bool(const std::string& candidate)>& make) {
    const std::string folder = target_.substr(0, FolderPartLength(target_));
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = folder + FreshTemporaryName();
        // Listed before it is made, so that no interrupt falls between the two and leaves the file
        // behind.
        listed_.emplace(candidate);
        if (make(candidate)) {
            temporaryName_ = std::move(candidate);
            return true;
        }
        // Unlisting may change errno, which decides below whether to try another name and tells
        // the caller the cause.
        const int cause = errno;
        listed_.reset();
        errno = cause;
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

Status AtomicFile::PassesOutputCheck() {
    const std::optional<std::string> refusal = OutputRefusal(target_);
    if (!refusal) {
        return {};
    }
    targetWasRead_ = true;
    return Status::Failure(*refusal);
}

Status AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) {
        return Status::Failure(target_ + ": not open");
    }
    if (!WriteWhole(fd_, bytes)) {
        return Status::Failure(SystemError("cannot write " + target_));
    }
    return {};
}

Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    if (Status opened = file.Open(); !opened.ok()) {
        return opened;
    }
    if (Status written = file.Write(bytes); !written.ok()) {
        return written;
    }
    return file.Commit();
}

}  // namespace ecr
