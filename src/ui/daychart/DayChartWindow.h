#pragma once
// Hourgrid's day in a window of its own beside the report: the chart (ChartPanel.h) in its first
// tab and the grid of periods and groups (DayGridModel.h) in its second, under the report's
// caption. PRINT prints the tab shown on one page; SAVE writes it as a PNG or SVG picture. The
// window shows the figures of the report as it was built when the window was opened; Ctrl+G again
// brings it up with those of the report as it is now.
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include "chartfile/ChartDrawing.h"
#include "core/UserMessages.h"
#include "grouptime/DayFigures.h"
#include "ui/daychart/ChartPanel.h"
#include "ui/dialogs/PrinterChooser.h"
#include "ui/dialogs/SaveFileChooser.h"
#include "ui/window/StatusLine.h"

namespace ecr::ui {

class ReportDialog;

class DayChartWindow final : public QWidget {
    Q_OBJECT

  public:
    // A window of `report`'s, shown above it. `printers`, `files` and the report's messages must
    // outlive it.
    DayChartWindow(ReportDialog& report, PrinterChooser& printers, SaveFileChooser& files);

    // Shows `day` under `caption` (Windows-1252) in the report's language.
    void Show(const grouptime::DayFigures& day, std::string_view caption);

    QTabWidget& Tabs() { return *tabs_; }
    daychart::ChartPanel& ChartView() { return *chartView_; }
    QTableView& Grid() { return *grid_; }

    // PRINT and SAVE for the tab shown.
    void Print();
    void Save();

  private:
    bool ChartShown() const { return tabs_->currentWidget() == chartView_; }
    // The tab shown as one drawing, for its print and its files.
    chartfile::ChartDrawing ShownDrawing() const;

    ReportDialog& report_;
    PrinterChooser& printers_;
    SaveFileChooser& files_;
    grouptime::DayFigures day_;
    std::string caption_;
    QTabWidget* tabs_;
    daychart::ChartPanel* chartView_;
    QTableView* grid_;
    StatusLine* status_;  // what a print or a save did
};

// The command behind Ctrl+G and the context menu of Hourgrid's window: its day window, made on
// the first call, with the figures of the report as it is now. Nothing in any other window.
void ShowDayChart(ReportDialog& window, PrinterChooser& printers, SaveFileChooser& files);

}  // namespace ecr::ui
