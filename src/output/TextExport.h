#pragma once
// The bytes of "Export to Text": each line's Windows-1252 bytes as the list holds them, each
// followed by CR LF, the last one too. Two-column lists write their text column only.
#include <string>

#include "output/LineStore.h"

namespace ecr {

std::string TextExportBytes(const LineStore& lines);

}  // namespace ecr
