#pragma once
// The PLU stock report as data: a row per record of its workbook, with the PLU code as 18 digits
// (leading zeros kept, as the report line fills it), the descriptor and the count.
#include <array>

#include "core/DataRows.h"
#include "core/Progress.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "register/ReportHeaderFields.h"
#include "stock/StockReport.h"

namespace ecr::stock {

inline constexpr std::array<DataColumn, 7> kStockDataColumns = JoinColumns(
    kReportHeaderColumns,
    std::array<DataColumn, 3>{{
        {"plu_code", FieldType::Text, "the PLU's code, 18 digits with their leading zeros"},
        {"descriptor", FieldType::Text, "the PLU's name"},
        {"count", FieldType::Number,
         "the stock; empty where the count field holds no "
         "number"},
    }});

// Appends the rows to `rows`; true, or false as ExportStockSheet.
[[nodiscard]] bool FillStockDataRows(const ReportSettings& settings, const StockReportState& state,
                                     DataRows& rows, UserMessages& messages,
                                     const Progress& progress = {});

}  // namespace ecr::stock
