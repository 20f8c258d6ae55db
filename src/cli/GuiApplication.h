#pragma once
// The tool's application object, for its PDF pages and its chart: made with Qt's own messages
// kept off standard error and without a runtime folder of Qt's making.
#include "output/paint/PaintApplication.h"

namespace ecr::cli {

// `make` as for EnsurePaintApplication; the first call makes the object.
void EnsureGuiApplication(ApplicationMaker make = nullptr);

}  // namespace ecr::cli
