#pragma once
// The texts of the failures that the platform's classes hand back.
#include <cerrno>
#include <cstring>
#include <string>

namespace ecr {

// "what: " and the C library's text of errno.
inline std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

}  // namespace ecr
