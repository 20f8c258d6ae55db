#pragma once
// Hourgrid's window: the "GROUP BY TIME PERIOD" report.
#include "grouptime/GroupReport.h"
#include "ui/AssociatedReportDialog.h"

namespace ecr::ui {

class HourgridDialog final : public AssociatedReportDialog {
    Q_OBJECT

  public:
    explicit HourgridDialog(WindowServices services);

    // The header lines and totals of the last build, for the workbook.
    grouptime::GroupReportState& ReportState() { return state_; }

  private:
    bool ReadFolderOptions() override { return true; }
    void ComposeReport(LineStore& lines, const Progress& progress) override;

    grouptime::GroupReportState state_;
};

}  // namespace ecr::ui
