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
// A target that exists and is neither a plain file nor a folder (a device, a pipe, standard
// output as "/dev/stdout") takes the bytes straight, as they are written: there is nothing to
// replace; a pipe that nothing reads is refused. On Windows such a target is refused.
// Open refuses a target that is read-only or a folder, links that go round in a loop, and one
// that OutputRefusal refuses (FilesRead.h: a register file read, or one of the run's inputs);
// Commit asks OutputRefusal again just before the rename.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/InterruptCleanup.h"
#include "platform/Result.h"

namespace ecr {

class AtomicFile {
  public:
    explicit AtomicFile(std::string target);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFile();

    // Creates the temporary file; a failure when it cannot be created.
    Status Open();
    // Whether Open or Commit refused the target as a register file (OutputRefusal).
    bool TargetWasRead() const { return targetWasRead_; }
    // A path that opens the temporary file, for writers that take a file name: the process's own
    // "/proc/self/fd/N" while the file has no name; the target itself when written straight.
    const std::string& TemporaryPath() const { return temporaryPath_; }
    Status Write(std::string_view bytes);
    // Where Write writes while the file is open, for bytes the system copies there itself; -1
    // before Open and after Commit.
    int Descriptor() const { return fd_; }
    // Flushes to disk and renames over the target.
    Status Commit();

  private:
    // A failure, with TargetWasRead set, when OutputRefusal refuses the target.
    Status PassesOutputCheck();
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
    bool straight_ = false;  // POSIX: written to the target itself, not through a temporary
};

// The file a write to `target` lands in: on POSIX systems its symbolic links followed, link by
// link, to a file that need not exist yet (a relative link taken from the link's own folder); on
// Windows the target itself. A failure when the links go round in a loop or cannot be read.
Result<std::string> WrittenPath(const std::string& target);

// The whole of `bytes` into `path`, atomically.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace ecr
