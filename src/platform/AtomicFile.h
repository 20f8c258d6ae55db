#pragma once
// Writes a file so that a reader sees either the old file or the whole new one: the bytes go to a
// temporary file in the target's folder, which is renamed over the target once complete. A failed
// write (a full disk, a folder without write permission) leaves an existing target as it was.
// The temporary's name is short, ".ecr" and eight letters, so that any target name the filesystem
// takes can be written.
// A replaced file keeps its permission bits. A symbolic link is written through, never replaced:
// the file it names is written, or made when it does not exist yet.
// Open refuses a target that is read-only or not a plain file (a folder, a device), one of the
// register files the process has read (FilesRead.h), and links that go round in a loop.
#include <string>
#include <string_view>

namespace ecr {

class AtomicFile {
  public:
    explicit AtomicFile(std::string target);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFile();

    // Creates the temporary file. False with `error` set when it cannot be created.
    bool Open(std::string* error);
    // Whether Open refused the target as one of the register files read.
    bool TargetWasRead() const { return targetWasRead_; }
    // The temporary file's path, for writers that take a file name (the workbook writer).
    const std::string& TemporaryPath() const { return temporary_; }
    bool Write(std::string_view bytes, std::string* error);
    // Flushes to disk and renames over the target. False with `error` set on any failure.
    bool Commit(std::string* error);

  private:
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
    bool targetWasRead_ = false;
};

// The whole of `bytes` into `path`, atomically. False with `error` set on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace ecr
