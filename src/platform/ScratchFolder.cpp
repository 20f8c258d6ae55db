#include "platform/ScratchFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/System.h"
#include "platform/Utf8Path.h"

namespace ecr {

ScratchFolder::ScratchFolder(const std::string& prefix)
    : path_(MakeScratchFolder(prefix + "-").value_or("")) {
    if (!path_.empty()) {
        removedOnInterrupt_ = std::make_unique<RemovedOnInterrupt>(path_, Removal::Folder);
    }
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(PathFromUtf8(path_), error);
    }
}

}  // namespace ecr
