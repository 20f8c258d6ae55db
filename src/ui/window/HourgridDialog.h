#pragma once
// Hourgrid's window: the "GROUP BY TIME PERIOD" report, and from its context menu or Ctrl+G the
// chart and the grid of its day (DayChartWindow.h).
#include "grouptime/GroupTimeReport.h"
#include "ui/window/AssociatedReportDialog.h"

namespace ecr::ui {

class HourgridDialog final : public AssociatedReportDialog {
    Q_OBJECT

  public:
    explicit HourgridDialog(WindowServices services);

    Report& CurrentReport() override { return report_; }
    // The figures of the report as it was last built.
    const grouptime::DayFigures& Figures() const { return report_.State().day; }
    const grouptime::DayFigures* ChartedDay() const override { return &Figures(); }

  private:
    bool ReadFolderOptions() override { return true; }
    void AddContextCommands(QMenu& menu) override;
    // Ctrl+G, wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

    grouptime::GroupTimeReport report_{settings_};
};

}  // namespace ecr::ui
