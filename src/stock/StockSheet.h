#pragma once
// The PLU stock report in a workbook: the three kept header lines, the column words with a
// double bottom border, and one row per record of the report file, decoded again from the file
// in the layout the screen's lines are read with (records with the count 0 left out while
// zeroSkipExcel is 1). A count field that holds no number gives the text kNoCountText.
#include "core/Progress.h"
#include "core/ReportSettings.h"
#include "core/Sheet.h"
#include "core/UserMessages.h"
#include "stock/StockReport.h"

namespace ecr::stock {

// Fills `sheet` and returns true; false when the report file cannot be opened, or when neither
// record layout reads it (after its message), in which case the workbook is to be
// discarded (neither shown nor saved). `progress` is told the bytes of the report file read and
// may stop the fill.
[[nodiscard]] bool ExportStockSheet(const ReportSettings& settings, const StockReportState& state,
                                    Sheet& sheet, UserMessages& messages,
                                    const Progress& progress = {});

}  // namespace ecr::stock
