/*
 * Compares the last four characters of a name, lowered, with the two known extensions.
 */
#include "chartfile/PictureName.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ecr::chartfile {

std::optional<PictureFormat> PictureFormatOfName(std::string_view name) {
    // A shorter name would make the start of the substr below wrap around; ".png" alone is long
    // enough and counts.
    if (name.size() < 4) {
        return std::nullopt;
    }
    std::string extension(name.substr(name.size() - 4));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") {
        return PictureFormat::Png;
    }
    if (extension == ".svg") {
        return PictureFormat::Svg;
    }
    return std::nullopt;
}

}  // namespace ecr::chartfile
