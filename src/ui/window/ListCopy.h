#pragma once
// The selected rows of the report list as text, for the clipboard: one line a row in the order
// the list shows them, each ended with LF; a numbered list gives the number, a TAB and the text,
// the same lines `ecrreport --format lines` writes.
#include <QString>

#include "ui/window/ReportListCtrl.h"

namespace ecr::ui {

QString SelectedLinesText(const ReportListCtrl& list);

// Puts the selected lines on the clipboard; with no row selected the clipboard stays as it was.
void CopySelectedLines(const ReportListCtrl& list);

}  // namespace ecr::ui
