#pragma once
// Where the bytes of a report that is written as it is built go: standard output, or the -o file
// through an atomic write (a reader sees the old file until the whole new one is in place). The
// bytes are written a block at a time, so the report is never held whole.
#include <optional>
#include <string>
#include <string_view>

#include "platform/AtomicFile.h"

namespace ecr::cli {

class OutputStream {
  public:
    // `path` empty: standard output.
    explicit OutputStream(std::string path);

    // Where the caller appends the next bytes; Flush takes them from there.
    std::string& Pending() { return pending_; }
    // Writes the pending bytes once they fill a block. The -o file is made at the first write.
    void FlushFull() {
        if (pending_.size() >= kBlockBytes) {
            Flush();
        }
    }
    // Whether a write failed: nothing more is written then.
    bool Failed() const { return !status_.ok(); }

    // Writes what is pending and, for -o, puts the file in place; a failure, its names' control
    // characters escaped, when the report could not be written whole.
    Status Finish();

  private:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

    void Flush();
    // After a failed write to standard output: ends the program when the pipe's reader has gone,
    // else keeps the reason.
    void StandardOutputFailed();

    std::string path_;
    std::optional<AtomicFile> file_;
    std::string pending_;
    Status status_;
};

// Appends the bytes of the file at `path` to `out` a block at a time; false when it cannot be
// read.
[[nodiscard]] bool AppendFileTo(const std::string& path, OutputStream& out);

}  // namespace ecr::cli
