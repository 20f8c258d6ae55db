#include "cli/OutputStream.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/InterruptCleanup.h"
#include "platform/ShownName.h"
#include "platform/System.h"

namespace ecr::cli {

OutputStream::OutputStream(std::string path) : path_(std::move(path)) {}

void OutputStream::StandardOutputFailed() {
    // A reader that has gone, as `head` goes once it has its lines, ends the program quietly.
    EndIfOutputPipeClosed();
    status_ = Status::Failure(SystemError("cannot write the report to standard output"));
}

void OutputStream::Write(std::string_view bytes) {
    if (Failed()) {
        return;
    }
    if (path_.empty()) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
            StandardOutputFailed();
        }
        return;
    }
    if (!file_) {
        file_.emplace(path_);
        status_ = file_->Open();
        if (!status_.ok()) {
            return;
        }
    }
    // A write that fails leaves its reason in status_: Failed() from then on.
    status_ = file_->Write(bytes);
}

void OutputStream::Flush() {
    Write(pending_);
    pending_.clear();
}

int OutputStream::Descriptor() {
    Flush();
    if (Failed()) {
        return -1;
    }
    if (!path_.empty()) {
        return file_->Descriptor();
    }
    if (std::fflush(stdout) != 0) {
        StandardOutputFailed();
        return -1;
    }
    return fileno(stdout);
}

Status OutputStream::Finish() {
    Flush();
    if (!Failed()) {
        if (path_.empty()) {
            if (std::fflush(stdout) != 0) {
                StandardOutputFailed();
            }
        } else {
            status_ = file_->Commit();  // as Write
        }
    }
    if (Failed()) {
        return Status::Failure(ShownName(status_.message()));
    }
    return {};
}

char* OutputStream::Block() {
    if (!block_) {
        block_ = std::make_unique_for_overwrite<char[]>(kBlockBytes);
    }
    return block_.get();
}

std::optional<std::size_t> OutputStream::ReadBlock(int source, std::int64_t& offset,
                                                   std::size_t length) {
    const std::optional<std::size_t> got = ReadSomeAt(source, Block(), length, offset);
    offset += static_cast<std::int64_t>(got.value_or(0));
    return got;
}

std::optional<bool> OutputStream::FillPending(int source, std::int64_t& offset) {
    while (pending_.size() < kBlockBytes) {
        const std::optional<std::size_t> got =
            ReadBlock(source, offset, kBlockBytes - pending_.size());
        if (!got) {
            return std::nullopt;
        }
        if (*got == 0) {
            return true;
        }
        pending_.append(block_.get(), *got);
    }
    Flush();
    return false;
}

bool OutputStream::WriteRest(int source, std::int64_t offset) {
    // The system copies until it cannot, for these two or at all; the rest goes a block at a
    // time, which tells a failed read from a failed write.
    for (bool bySystem = true; bySystem;) {
        constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;
        const int target = Descriptor();
        const std::optional<std::size_t> copied =
            target < 0 ? std::nullopt : CopySomeInSystem(source, offset, target, kMostAtOnce);
        if (copied && *copied == 0) {
            return true;
        }
        bySystem = copied.has_value();
        offset += static_cast<std::int64_t>(copied.value_or(0));
    }
    while (!Failed()) {
        const std::optional<std::size_t> got = ReadBlock(source, offset, kBlockBytes);
        if (!got || *got == 0) {
            return got.has_value();
        }
        Write(std::string_view(block_.get(), *got));
    }
    return true;
}

bool OutputStream::AppendFile(const std::string& path) {
    const int source = OpenPlainFileForReading(path);
    if (source < 0) {
        return false;
    }
    std::int64_t offset = 0;
    const std::optional<bool> ended = pending_.empty() ? false : FillPending(source, offset);
    const bool read = ended && (*ended || WriteRest(source, offset));
    CloseFile(source);
    return read;
}

bool OutputStream::MovesPipePages() {
    if (!movesPipePages_) {
        // A pipe smaller than the system's usual one takes copies, so that each of its few pages
        // fills; a page moved from another pipe may hold a few bytes only.
        constexpr std::size_t kFewPages = std::size_t{64} << 10;
        const std::optional<std::size_t> capacity = PipeCapacity(fileno(stdout));
        movesPipePages_ = path_.empty() && capacity.value_or(kFewPages) >= kFewPages;
    }
    return *movesPipePages_;
}

bool OutputStream::AppendPipe(int pipe, std::optional<std::size_t> held) {
    // What the system cannot move, from the first failure on, is read and written, which names
    // the side that failed; no pipe is moved after.
    for (int target = MovesPipePages() ? Descriptor() : -1; target >= 0;) {
        if (held == std::size_t{0}) {
            return true;
        }
        const std::optional<std::size_t> moved =
            MoveSomeFromPipe(pipe, target, held.value_or(kBlockBytes));
        if (moved && *moved == 0) {
            return true;
        }
        movesPipePages_ = moved.has_value();
        target = moved ? target : -1;
        if (held && moved) {
            *held -= std::min(*held, *moved);
        }
    }
    for (;;) {
        if (held == std::size_t{0}) {
            return true;
        }
        const std::optional<std::size_t> got =
            ReadSome(pipe, Block(), std::min(held.value_or(kBlockBytes), kBlockBytes));
        if (!got || *got == 0) {
            return got.has_value();
        }
        if (held) {
            *held -= std::min(*held, *got);
        }
        pending_.append(block_.get(), *got);
        FlushFull();
    }
}

}  // namespace ecr::cli
