#pragma once
// PRINT: the lines of the list as shown (OutputLines.h), 55 to a page under the report's boxed
// one-line header, on the printer chosen in the print dialog.

#include "core/UserMessages.h"
#include "ui/dialogs/PrinterChooser.h"

namespace ecr::ui {

class ReportDialog;

// True, with the message shown, when `printer` prints to a file the report was read from: such
// a print sends nothing.
bool RefusesFileRead(const QPrinter& printer, UserMessages& messages);

// A cancelled dialog prints nothing; a job the printer stops taking is aborted. Neither shows a
// message. A job sent whole is confirmed with the printer's name, or the file's where it prints
// to one (ReportDialog::ShowConfirmation). An empty list opens no dialog and sends no page, and
// says there is nothing to print. Printing to a file the report was read from prints nothing and
// says so.
void PrintReport(ReportDialog& window, PrinterChooser& printers);

}  // namespace ecr::ui
