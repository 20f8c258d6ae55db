#pragma once
// The two picture files a chart is saved as, told apart by the name's extension.
#include <optional>
#include <string_view>

namespace ecr::chartfile {

enum class PictureFormat { Png, Svg };

// By the extension of `name`, in any case: ".png" or ".svg"; nothing for any other.
std::optional<PictureFormat> PictureFormatOfName(std::string_view name);

}  // namespace ecr::chartfile
