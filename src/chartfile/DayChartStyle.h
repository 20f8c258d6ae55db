#pragma once
// The look of the day's chart, as the window's light chart has it: the colours of its bars, its
// count line and its labels, and the sizes of the line and of its points' marks.
#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile {

inline constexpr Colour kBarColour{0x20, 0x9f, 0xdf};
inline constexpr Colour kCountLineColour{0x99, 0xca, 0x53};
inline constexpr Colour kTextColour{0x40, 0x40, 0x44};
inline constexpr Colour kOnBarTextColour{0x00, 0x00, 0x00};  // 7:1 on the bars' blue
inline constexpr Colour kGridColour{0xe2, 0xe2, 0xe2};
inline constexpr Colour kWhite{0xff, 0xff, 0xff};

inline constexpr int kCountLineWidth = 2;
inline constexpr double kCountMark = 6;  // the square on each point of the count line

}  // namespace ecr::chartfile
