#pragma once
// Draws a printed report page by page on a printer or a PDF writer, from the page plan.
#include <QPagedPaintDevice>
#include <string>

#include "core/Progress.h"
#include "output/LineStore.h"

namespace ecr {

// Prints every page of `lines` under the boxed `header` (Windows-1252) in the fixed-pitch face,
// telling `progress` the pages done. False when the device stopped taking pages or `progress`
// stopped the print (the job is then to be aborted). An empty list draws no page.
[[nodiscard]] bool PaintReport(QPagedPaintDevice& device, const LineStore& lines,
                               const std::string& header, const Progress& progress = {});

}  // namespace ecr
