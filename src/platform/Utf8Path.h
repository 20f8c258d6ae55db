#pragma once
// std::filesystem's paths from and to UTF-8 text, the form every path of this program has: on
// Windows a plain string would be read and written in the C library's code page instead.
#include <filesystem>
#include <string>
#include <string_view>

namespace ecr {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace ecr
