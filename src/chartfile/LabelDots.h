#pragma once
// A label as the dots of its bitmap face: one square of `scale` pixels a dot, in the drawing's
// pixels, so that every backend letters a chart alike.
#include <vector>

#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile {

std::vector<FilledRect> LabelDots(const Label& label);

}  // namespace ecr::chartfile
