#pragma once
// What the report window says of a load of a list over a file, in the window's language
// (Windows-1252): "%1" stands for a number of lines.
#include <cstddef>
#include <string>

namespace ecr {

enum class LoadText {
    LinesRead,  // beside the progress while the file is read: "%1 lines"
    Stopped,    // the load was stopped: "%1" the number of the last line shown
};
inline constexpr std::size_t kLoadTextCount = 2;

const std::string& LoadTextFor(LoadText text, int languageIndex);

}  // namespace ecr
