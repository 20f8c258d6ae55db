#pragma once
// The output commands of the report window: printing, text export and the two workbook
// commands. Each button calls its hook with the window; a button whose hook is empty does
// nothing.
#include <functional>

namespace ecr::ui {

class ReportDialog;

using OutputCommand = std::function<void(ReportDialog& window)>;

struct OutputHooks {
    OutputCommand print;        // PRINT
    OutputCommand exportText;   // "Export to Text"
    OutputCommand exportSheet;  // "Export to Excel": a workbook saved where the user says
    OutputCommand viewSheet;    // "View on Excel": a workbook opened in the spreadsheet program
};

}  // namespace ecr::ui
