#pragma once
// Shelfcount's "PLU STOCK" report: its lines, its workbook and its files' dialogs ("Stock
// Report").
#include "core/AssociatedReport.h"
#include "core/ReportTables.h"
#include "stock/StockReport.h"

namespace ecr::stock {

class PluStockReport final : public AssociatedReport {
  public:
    explicit PluStockReport(const ReportSettings& settings)
        : AssociatedReport(&ShelfcountTitle, settings) {}

    // False when the report file cannot be opened (the window says nothing then) or when neither
    // record layout reads it (after "FILE FORMAT ERROR : <report file>"); the header part stays.
    [[nodiscard]] bool Build(ReportLines& lines, UserMessages& messages,
                             const Progress& progress) override;
    [[nodiscard]] bool FillSheet(Sheet& sheet, UserMessages& messages,
                                 const Progress& progress) override;
    [[nodiscard]] bool FillDataRows(DataRows& rows, UserMessages& messages,
                                    const Progress& progress) override;
    std::span<const DataColumn> DataColumns() const override;
    ReportFilters Filters() const override;

    // The PLU record size "1000.dat" gave and the header lines of the last build.
    StockReportState& State() { return state_; }

  private:
    StockReportState state_;
};

}  // namespace ecr::stock
