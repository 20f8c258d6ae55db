#pragma once
// The register keeps its texts as C strings in fixed-length fields: a text ends at its first
// NUL, or fills its field when it has none.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace ecr {

// The bytes of the `length`-byte field at `field` up to its first NUL; all of them when it has
// none.
inline std::string_view TextUpToNul(const void* field, std::size_t length) {
    const auto* text = static_cast<const char*>(field);
    // An empty field may have no address at all.
    const void* nul = length == 0 ? nullptr : std::memchr(text, '\0', length);
    return {text, nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text)
                                 : length};
}

}  // namespace ecr
