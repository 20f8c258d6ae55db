#pragma once
// A chart drawing as an SVG file: the rectangles grouped by fill, the lines by stroke (each line
// a polyline of two points), the labels as texts in UTF-8; over them its hover texts, each the
// title of a transparent rectangle, which a viewer shows where the pointer rests.
#include <string>

#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile {

std::string SvgText(const ChartDrawing& drawing);

}  // namespace ecr::chartfile
