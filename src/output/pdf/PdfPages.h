#pragma once
// "--format pdf": the pages that PRINT sends to a printer, as a PDF file of our own making, in
// the PDF's built-in Courier.
#include <string>

#include "output/LineStore.h"

namespace ecr {

// Writes the pages of `lines` under `header` (Windows-1252) to `path` (atomically). False, with
// the reason in `error`, when the file cannot be written. An empty list gives a file of no page.
[[nodiscard]] bool WritePdf(const std::string& path, const LineStore& lines,
                            const std::string& header, std::string* error);

}  // namespace ecr
