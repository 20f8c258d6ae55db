#include "cli/OutputStream.h"

#include <cstdio>
#include <utility>

namespace ecr::cli {

OutputStream::OutputStream(std::string path) : path_(std::move(path)) {}

void OutputStream::Flush() {
    if (Failed()) {
        pending_.clear();
        return;
    }
    if (path_.empty()) {
        if (std::fwrite(pending_.data(), 1, pending_.size(), stdout) != pending_.size()) {
            error_ = "cannot write the report to standard output";
        }
    } else {
        if (!file_) {
            file_.emplace(path_);
            if (!file_->Open(&error_)) {
                pending_.clear();
                return;
            }
        }
        // A write that fails leaves its reason in error_: Failed() from then on.
        static_cast<void>(file_->Write(pending_, &error_));
    }
    pending_.clear();
}

bool OutputStream::Finish() {
    Flush();
    if (!Failed()) {
        if (path_.empty()) {
            if (std::fflush(stdout) != 0) {
                error_ = "cannot write the report to standard output";
            }
        } else {
            static_cast<void>(file_->Commit(&error_));  // as Write
        }
    }
    if (Failed()) {
        std::fprintf(stderr, "ecrreport: %s\n", error_.c_str());
        return false;
    }
    return true;
}

}  // namespace ecr::cli
