#pragma once
// PRINT: the lines of the list as shown, 55 to a page under a boxed one-line header, on the
// printer chosen in the print dialog.
#include <string>

#include "ui/PrinterChooser.h"

namespace ecr::ui {

class ReportDialog;

// A cancelled dialog prints nothing; a job the printer stops taking is aborted. Neither shows a
// message. An empty list sends no page. Printing to a file the report was read from prints
// nothing and says so.
void PrintReport(ReportDialog& window, PrinterChooser& printers);

// The header of the pages (Windows-1252): the window caption "  %s : %s" of the report title and
// the report's file name in Hourgrid and Shelfcount, "  %s" of the window title in Tapescope and
// Keytrail.
std::string PrintedHeader(const ReportDialog& window);

}  // namespace ecr::ui
