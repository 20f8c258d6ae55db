#pragma once
// A chart drawing rasterised by our own hand, without smoothing, and encoded as a PNG file
// (8-bit RGB, one IDAT chunk compressed with zlib); labels in the built-in bitmap face.
#include <string>

#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile {

std::string PngBytes(const ChartDrawing& drawing);

}  // namespace ecr::chartfile
