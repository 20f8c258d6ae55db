#include "stock/PluStockReport.h"

#include "output/LineStore.h"
#include "stock/StockSheet.h"

namespace ecr {

bool PluStockReport::Build(LineStore& lines, UserMessages& messages) {
    return RebuildStockReport(Settings(), state_, lines, messages);
}

bool PluStockReport::FillSheet(Sheet& sheet, UserMessages& messages) {
    return ExportStockSheet(Settings(), state_, sheet, messages);
}

ReportFilters PluStockReport::Filters() const {
    return {"Stock Report(*.txt)|*.txt|All file|*.*||",
            "Stock Report(*.xlsx)|*.xlsx|All file|*.*||", ""};
}

}  // namespace ecr
