#pragma once
// The short names of the day's periods under the chart's bars: the start of each period ("07:30"
// of "07:30 - 07:59"), or only its hour ("07") where every period starts on the hour. The chart
// gives the whole time of a period where the pointer rests on it.
#include <string>
#include <vector>

#include "grouptime/DayFigures.h"

namespace ecr::chartfile {

std::vector<std::string> PeriodLabels(const std::vector<grouptime::PeriodFigures>& periods);

}  // namespace ecr::chartfile
