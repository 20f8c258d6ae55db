#pragma once
// Where the figure of a bar of the day's chart goes, clear of the count line (a polyline of
// kCountLineWidth with a square mark on each point, DayChartStyle.h) and inside the plot: past
// the bar's end; else inside the bar at its end, where the bar is long enough, in the colour that
// reads on the bar; else past the count line where it runs over the bar. Nothing where none of
// these is clear; the chart's hover text gives the figure then.
#include <optional>
#include <string>
#include <vector>

#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile {

struct FigureBar {
    double middle;  // x
    double halfWidth;
    double zero;  // y of the bar's foot, on the zero line
    double end;   // y of its end
};

struct PlotHeight {
    double top;
    double bottom;
};

// The label of `text` (scale 2) for `bar`, level or `upright`, reading from the bar outwards.
std::optional<Label> PlaceFigure(std::string text, const FigureBar& bar, bool upright,
                                 const std::vector<Point>& countLine, const PlotHeight& plot);

}  // namespace ecr::chartfile
