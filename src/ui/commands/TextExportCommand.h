#pragma once
// "Export to Text" (Hourgrid, Shelfcount, Tapescope): the list's lines (OutputLines.h) into a
// text file the user names, Windows-1252 with CR LF after every line; Tapescope writes its text
// column only.
#include "ui/dialogs/SaveFileChooser.h"

namespace ecr::ui {

class ReportDialog;

// The file is replaced only once it is whole: a file that cannot be created shows
// "FILE OPEN ERROR"; a failed write shows what failed and leaves an existing file as it was. A
// file written whole is confirmed with its name (ReportDialog::ShowConfirmation).
void ExportText(ReportDialog& window, SaveFileChooser& files);

}  // namespace ecr::ui
