#pragma once
// The date of the build as the about box shows it: month abbreviation, the day right-aligned in
// two characters, four-digit year ("Mar  5 2010").
#include <string>
#include <string_view>

namespace ecr::ui {

// "Mar 05 2010" (the build's "%b %d %Y") to "Mar  5 2010"; any other text unchanged.
std::string BlankPaddedDate(std::string_view zeroPadded);

// This build's date in that form.
std::string BuildDate();

}  // namespace ecr::ui
