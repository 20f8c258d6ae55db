#pragma once
// Hourgrid's day as ecrreport draws it without a window, from the figures the window's chart
// shows: every period the report shows as a bar of its amount, with its figure in two decimals
// clear of the count line (FigurePlacement.h), and its short name below it (PeriodLabels.h); the
// counts as a line on an axis of whole numbers of its own at the right; both axes with their ticks
// and round figures and room above the highest bar for its figure; a legend and the report's
// caption as the title. A period without sales has its name and its point of the count line, but
// neither bar nor figure. Over each period the drawing names its whole time, amount and count.
#include <string_view>

#include "chartfile/ChartDrawing.h"
#include "grouptime/DayFigures.h"

namespace ecr::chartfile {

// The size of a chart written as a file, in pixels.
inline constexpr int kChartFileWidth = 1200;
inline constexpr int kChartFileHeight = 700;

// The chart of `day` under `caption` (Windows-1252), with the axis names of language
// `languageIndex`, in the colours of the window's light chart.
ChartDrawing DrawDayChart(const grouptime::DayFigures& day, std::string_view caption,
                          int languageIndex);

}  // namespace ecr::chartfile
