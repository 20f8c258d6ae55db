#include "cli/OutputStream.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/InterruptCleanup.h"
#include "platform/RegisterFile.h"
#include "platform/ShownName.h"

namespace ecr::cli {

OutputStream::OutputStream(std::string path) : path_(std::move(path)) {}

void OutputStream::StandardOutputFailed() {
    // A reader that has gone, as `head` goes once it has its lines, ends the program quietly.
    EndIfOutputPipeClosed();
    status_ = Status::Failure(SystemError("cannot write the report to standard output"));
}

void OutputStream::Flush() {
    if (Failed()) {
        pending_.clear();
        return;
    }
    if (path_.empty()) {
        if (std::fwrite(pending_.data(), 1, pending_.size(), stdout) != pending_.size()) {
            StandardOutputFailed();
        }
    } else {
        if (!file_) {
            file_.emplace(path_);
            status_ = file_->Open();
            if (!status_.ok()) {
                pending_.clear();
                return;
            }
        }
        // A write that fails leaves its reason in status_: Failed() from then on.
        status_ = file_->Write(pending_);
    }
    pending_.clear();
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

bool AppendFileTo(const std::string& path, OutputStream& out) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    if (!file) {
        return false;
    }
    // Read straight into the pending bytes, whose room stays from one file to the next.
    std::string& pending = out.Pending();
    for (std::int64_t offset = 0;;) {
        constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
        const std::size_t before = pending.size();
        pending.resize(before + kBlockBytes);
        const std::optional<std::size_t> got =
            file->ReadBlock(offset, pending.data() + before, kBlockBytes);
        pending.resize(before + got.value_or(0));
        if (!got) {
            return false;
        }
        if (*got == 0) {
            return true;
        }
        out.FlushFull();
        offset += static_cast<std::int64_t>(*got);
    }
}

}  // namespace ecr::cli
