#pragma once
// Writes a file so that a reader sees either the old file or the whole new one: the bytes go to a
// temporary file in the target's folder, which is renamed over the target once complete. A failed
// write (a full disk, a folder without write permission) leaves an existing target as it was.
// The temporary has no name until it is complete where the filesystem allows it (O_TMPFILE), so
// that no end of the program, not even a kill, leaves it behind; elsewhere it has a short hidden
// name, ".ecr" and eight letters, removed on an interrupt (InterruptCleanup.h). Either way any
// target name the filesystem takes can be written.
// A replaced file keeps its permission bits. A symbolic link is written through, never replaced:
// the file it names is written, or made when it does not exist yet.
// Open refuses a target that is read-only or not a plain file (a folder, a device), one of the
// register files the process has read (FilesRead.h), and links that go round in a loop.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/InterruptCleanup.h"

namespace ecr {

class AtomicFile {
  public:
    explicit AtomicFile(std::string target);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFile();

    // Creates the temporary file. False with `error` set when it cannot be created.
    [[nodiscard]] bool Open(std::string* error);
    // Whether Open refused the target as one of the register files read.
    bool TargetWasRead() const { return targetWasRead_; }
    // A path that opens the temporary file, for writers that take a file name (the workbook and
    // PDF writers): the process's own "/proc/self/fd/N" while the file has no name.
    const std::string& TemporaryPath() const { return temporaryPath_; }
    [[nodiscard]] bool Write(std::string_view bytes, std::string* error);
    // Flushes to disk and renames over the target. False with `error` set on any failure.
    [[nodiscard]] bool Commit(std::string* error);

  private:
    // Tries `make` on fresh temporary names beside the target until one is not taken (it fails
    // with errno EEXIST); the name made is kept and listed for removal on an interrupt.
    bool MakeNamed(const std::function<bool(const std::string& candidate)>& make);

    std::string target_;
    std::string temporaryPath_;
    std::string temporaryName_;  // the temporary's name in the folder; empty while it has none
    std::optional<RemovedOnInterrupt> listed_;
    int fd_ = -1;
    bool committed_ = false;
    bool targetWasRead_ = false;
};

// The whole of `bytes` into `path`, atomically. False with `error` set on failure.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                                       std::string* error);

}  // namespace ecr
