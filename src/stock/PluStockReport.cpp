#include "stock/PluStockReport.h"

#include "stock/StockDataRows.h"
#include "stock/StockSheet.h"

namespace ecr::stock {

bool PluStockReport::Build(ReportLines& lines, UserMessages& messages, const Progress& progress) {
    return RebuildStockReport(Settings(), state_, lines, messages, progress);
}

bool PluStockReport::FillSheet(Sheet& sheet, UserMessages& messages, const Progress& progress) {
    return ExportStockSheet(Settings(), state_, sheet, messages, progress);
}

bool PluStockReport::FillDataRows(DataRows& rows, UserMessages& messages,
                                  const Progress& progress) {
    return FillStockDataRows(Settings(), state_, rows, messages, progress);
}

std::span<const DataColumn> PluStockReport::DataColumns() const {
    return kStockDataColumns;
}

ReportFilters PluStockReport::Filters() const {
    return {"Stock Report(*.txt)|*.txt|All file|*.*||",
            "Stock Report(*.xlsx)|*.xlsx|All file|*.*||", ""};
}

}  // namespace ecr::stock
