#pragma once
// Where the bytes of a report that is written as it is built go: standard output, or the -o file
// through an atomic write (a reader sees the old file until the whole new one is in place). The
// bytes are written a block at a time, so the report is never held whole.
#include <cstdint>
#include <memory>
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
    // Writes the pending bytes, then `bytes` as they are.
    void Append(std::string_view bytes) {
        Flush();
        Write(bytes);
    }
    // Whether a write failed: nothing more is written then.
    bool Failed() const { return !status_.ok(); }
    // Appends the bytes of the file at `path`: bytes pending are made up to a block from its
    // start and written, and the rest goes by the system itself where it can, never entering
    // this process, else a block at a time. False when the file cannot be read; a write that
    // fails makes Failed() as any other.
    [[nodiscard]] bool AppendFile(const std::string& path);
    // Appends what can be read from `pipe` until its end: onto standard output its pages are
    // moved by the system where it can, the bytes never entering this process, else they go a
    // block at a time through the pending bytes. False on a read error. `held`: how many bytes
    // the pipe holds when no more will come, which are taken without a look for its end.
    [[nodiscard]] bool AppendPipe(int pipe, std::optional<std::size_t> held = std::nullopt);

    // Writes what is pending and, for -o, puts the file in place; a failure, its names' control
    // characters escaped, when the report could not be written whole.
    Status Finish();

  private:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

    void Flush();
    // Writes `bytes` where they go, the -o file made at the first write; a failure leaves its
    // reason in status_.
    void Write(std::string_view bytes);
    // The descriptor of where the next bytes go, every byte before them written; -1 once a write
    // has failed.
    int Descriptor();
    // block_, made at its first use.
    char* Block();
    // Up to `length` bytes of `source` at `offset` into block_, `offset` moved past them: the
    // number read, 0 at the end; nothing on a read error.
    std::optional<std::size_t> ReadBlock(int source, std::int64_t& offset, std::size_t length);
    // Makes the pending bytes up to a block from `source` at `offset` and writes them: whether
    // the file ended first (the bytes then stay pending); nothing on a read error.
    std::optional<bool> FillPending(int source, std::int64_t& offset);
    // Writes `source` from `offset` to its end; false on a read error.
    bool WriteRest(int source, std::int64_t offset);
    // After a failed write to standard output: ends the program when the pipe's reader has gone,
    // else keeps the reason.
    void StandardOutputFailed();
    // Whether AppendPipe moves a pipe's pages onto the target rather than copies its bytes.
    bool MovesPipePages();

    std::string path_;
    std::optional<AtomicFile> file_;
    std::string pending_;
    // Where AppendFile reads a block when the system cannot copy, and AppendPipe every block: one
    // for every file, made at its first use and never cleared.
    std::unique_ptr<char[]> block_;
    std::optional<bool> movesPipePages_;  // known at the first AppendPipe
    Status status_;
};

}  // namespace ecr::cli
