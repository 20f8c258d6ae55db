#pragma once
// The worksheet of a window's report, filled from the register files and the state its last
// build or load left: Hourgrid's four columns, Shelfcount's stock rows, Tapescope's journal
// under the boxes as they are ticked now.
#include "shell/Progress.h"
#include "shell/Sheet.h"

namespace ecr::ui {

class ReportDialog;

// False when the fill stopped early (Shelfcount's report file cannot be opened or read in either
// record layout, Tapescope's journal cannot be opened) or the program has no workbook (Keytrail):
// the workbook is then neither shown nor saved. `progress` is told how far the fill has read its
// register file.
bool FillWindowSheet(ReportDialog& window, Sheet& sheet, const Progress& progress = {});

}  // namespace ecr::ui
