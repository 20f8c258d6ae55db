#pragma once
// The output commands of the report window: printing, text export, the two workbook commands
// and Hourgrid's chart of the day. Each button calls its hook with the window; a button whose hook
// is empty does nothing.
#include <functional>

namespace ecr::ui {

class ReportDialog;

using OutputCommand = std::function<void(ReportDialog& window)>;

struct OutputHooks {
    OutputCommand print;        // PRINT
    OutputCommand exportText;   // "Export to Text"
    OutputCommand exportSheet;  // "Export to Excel": a workbook saved where the user says
    OutputCommand viewSheet;    // "View on Excel": a workbook opened in the spreadsheet program
    OutputCommand dayChart;     // Hourgrid: the chart and the grid of the day in their window
};

}  // namespace ecr::ui
