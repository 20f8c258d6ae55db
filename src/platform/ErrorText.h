#pragma once
// The texts of failures that the platform's classes hand back through an `error` pointer.
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace ecr {

// "what: " and the C library's text of errno.
inline std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Sets `*error` when the caller asked for it.
inline void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

}  // namespace ecr
