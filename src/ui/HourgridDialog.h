#pragma once
// Hourgrid's window: the "GROUP BY TIME PERIOD" report.
#include "grouptime/GroupTimeReport.h"
#include "ui/AssociatedReportDialog.h"

namespace ecr::ui {

class HourgridDialog final : public AssociatedReportDialog {
    Q_OBJECT

  public:
    explicit HourgridDialog(WindowServices services);

    Report& CurrentReport() override { return report_; }

  private:
    bool ReadFolderOptions() override { return true; }

    grouptime::GroupTimeReport report_{settings_};
};

}  // namespace ecr::ui
