#pragma once
// The chart of the day as a PNG or SVG file, for a program without a window; the application
// object it needs is the chart application.
#include <string>

#include "grouptime/DayFigures.h"

namespace ecr::daychart {

// The size of a chart written as a file, in pixels.
inline constexpr int kChartFileWidth = 1200;
inline constexpr int kChartFileHeight = 700;

// Writes the chart of `day` (MakeDayChart) to `path`, replacing it only once complete; the
// format is that of the name's extension (PictureFormatOfName, which must give one). False with
// `error` set when it cannot be written.
[[nodiscard]] bool WriteDayChart(const grouptime::DayFigures& day, const std::string& caption,
                                 int languageIndex, const std::string& path, std::string* error);

}  // namespace ecr::daychart
