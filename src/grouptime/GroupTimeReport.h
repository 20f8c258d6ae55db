#pragma once
// Hourgrid's "GROUP BY TIME PERIOD" report: its lines, its four-column workbook and its files'
// dialogs ("Group Report").
#include "core/AssociatedReport.h"
#include "core/ReportTables.h"
#include "grouptime/GroupReport.h"

namespace ecr::grouptime {

class GroupTimeReport final : public AssociatedReport {
  public:
    explicit GroupTimeReport(const ReportSettings& settings)
        : AssociatedReport(&HourgridTitle, settings) {}

    [[nodiscard]] bool Build(ReportLines& lines, UserMessages& messages,
                             const Progress& progress) override;
    // Always fills the workbook: a file that cannot be opened ends its loop, after its message.
    [[nodiscard]] bool FillSheet(Sheet& sheet, UserMessages& messages,
                                 const Progress& progress) override;
    // The TOTAL row is that of the last build, as in the workbook.
    [[nodiscard]] bool FillDataRows(DataRows& rows, UserMessages& messages,
                                    const Progress& progress) override;
    std::span<const DataColumn> DataColumns() const override;
    ReportFilters Filters() const override;

    // The header lines and totals of the last build, for the workbook.
    const GroupReportState& State() const { return state_; }

  private:
    GroupReportState state_;
};

}  // namespace ecr::grouptime
