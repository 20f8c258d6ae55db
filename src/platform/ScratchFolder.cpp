#include "platform/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ecr {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : temporary) / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
        removedOnInterrupt_ = std::make_unique<RemovedOnInterrupt>(path_);
    }
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
}

}  // namespace ecr
