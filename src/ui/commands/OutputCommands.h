#pragma once
// The output buttons of the report windows joined to their commands and the dialogs these use.
#include "core/Program.h"
#include "ui/commands/OutputHooks.h"
#include "ui/commands/ViewFolder.h"
#include "ui/commands/WorkbookOpener.h"
#include "ui/dialogs/PrinterChooser.h"
#include "ui/dialogs/SaveFileChooser.h"

namespace ecr::ui {

// What the commands use instead of a person; each must outlive the hooks.
struct OutputServices {
    PrinterChooser* printers;
    SaveFileChooser* files;
    WorkbookOpener* workbooks;
    ViewFolder* viewFolder;
};

// PRINT, "Export to Text", "Export to Excel", "View on Excel" and Hourgrid's chart of the day. A
// window wires only the commands it has (Keytrail: PRINT).
OutputHooks MakeOutputHooks(const OutputServices& services);

// The same with the desktop's dialogs and spreadsheet program, kept for the program's run.
OutputHooks DesktopOutputHooks(Program program);

}  // namespace ecr::ui
