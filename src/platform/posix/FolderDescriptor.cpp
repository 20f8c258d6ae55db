#include "platform/FolderDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace ecr {

FolderDescriptor::FolderDescriptor(const std::string& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ >= 0) {
        name_ = "/proc/self/fd/" + std::to_string(descriptor_);
    }
}

FolderDescriptor::~FolderDescriptor() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace ecr
