#pragma once
// "Export to Excel" and "View on Excel" (Hourgrid, Shelfcount, Tapescope): the report's workbook,
// filled first, then saved where the user says or opened in the desktop's spreadsheet program.
// A fill that stops early ends the command: nothing is shown or saved.
#include "ui/commands/ViewFolder.h"
#include "ui/commands/WorkbookOpener.h"
#include "ui/dialogs/SaveFileChooser.h"

namespace ecr::ui {

class ReportDialog;

enum class SheetMode { Save, View };

struct SheetServices {
    SaveFileChooser* files;     // Save: the file to write
    WorkbookOpener* workbooks;  // View: the spreadsheet program
    ViewFolder* viewFolder;     // View: where the workbook is written
};

// Save asks for a name ("xlsx" added when it has none, the report's folder to start with) and
// replaces a file only with a whole workbook; a workbook that cannot be written shows why, one
// written is confirmed with its name. View writes the workbook into the view folder, read-only,
// and opens it, saying so; where no program can be started, "Couldn't start Excel and get
// Application object." and what to install.
void SpreadsheetExport(ReportDialog& window, SheetMode mode, const SheetServices& services);

}  // namespace ecr::ui
