#pragma once
// "--format pdf": the pages that PRINT sends to a printer, as a PDF file.
#include <string>

#include "output/LineStore.h"

namespace ecr {

// Writes the pages of `lines` under `header` to `path` (atomically), once an application object
// exists. False, with the reason in `error`, when the file cannot be written.
[[nodiscard]] bool WritePdf(const std::string& path, const LineStore& lines,
                            const std::string& header, std::string* error);

}  // namespace ecr
