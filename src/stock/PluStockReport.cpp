#include "stock/PluStockReport.h"

#include "stock/StockSheet.h"

namespace ecr {

bool PluStockReport::Build(ReportLines& lines, UserMessages& messages, const Progress& progress) {
    return RebuildStockReport(Settings(), state_, lines, messages, progress);
}

bool PluStockReport::FillSheet(Sheet& sheet, UserMessages& messages, const Progress& progress) {
    return ExportStockSheet(Settings(), state_, sheet, messages, progress);
}

ReportFilters PluStockReport::Filters() const {
    return {"Stock Report(*.txt)|*.txt|All file|*.*||",
            "Stock Report(*.xlsx)|*.xlsx|All file|*.*||", ""};
}

}  // namespace ecr
