#pragma once
// The texts of Hourgrid's day window in the window's language (Windows-1252): its two tabs, its
// SAVE button and the file types of its save dialog ("name(*.ext)|*.ext|...||"). Its PRINT is the
// report window's own, and the chart's words are the report's.
#include <string>

namespace ecr {

enum class DayChartText { ChartTab, GridTab, Save, PictureFilter };
inline constexpr int kDayChartTextCount = 4;

const std::string& DayChartTextFor(DayChartText text, int languageIndex);

}  // namespace ecr
