#pragma once
// Hourgrid's "GROUP BY TIME PERIOD" report: its lines, its four-column workbook and its files'
// dialogs ("Group Report").
#include "grouptime/GroupReport.h"
#include "shell/AssociatedReport.h"

namespace ecr::grouptime {

class GroupTimeReport final : public AssociatedReport {
  public:
    explicit GroupTimeReport(const ReportSettings& settings)
        : AssociatedReport(Program::Hourgrid, settings) {}

    [[nodiscard]] bool Build(LineStore& lines, UserMessages& messages) override;
    // Always fills the workbook: a file that cannot be opened ends its loop, after its message.
    [[nodiscard]] bool FillSheet(Sheet& sheet, UserMessages& messages) override;
    ReportFilters Filters() const override;

    // The header lines and totals of the last build, for the workbook.
    const GroupReportState& State() const { return state_; }

  private:
    GroupReportState state_;
};

}  // namespace ecr::grouptime
