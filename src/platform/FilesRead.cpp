#include "platform/FilesRead.h"

namespace ecr {

std::string FileReadRefusal(const std::string& path) {
    return path + ": the report was read from this file; choose another name";
}

}  // namespace ecr
