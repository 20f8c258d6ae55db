#pragma once
// The dialog templates of the four programs, in dialog units: the about box (100), the report
// window (102), and for Hourgrid and Shelfcount the file-association (129) and settings (130)
// dialogs. Each program's own are in its row of ui/ProgramInfo.h.
#include "core/Program.h"
#include "ui/dialogs/DialogTemplate.h"

namespace ecr::ui {

const DialogTemplate& AboutTemplate(Program program);
const DialogTemplate& ReportTemplate(Program program);
// Hourgrid and Shelfcount only; the others get Hourgrid's.
const DialogTemplate& FileAssociateTemplate(Program program);
const DialogTemplate& SettingsTemplate(Program program);

// The templates the rows are made of.
// The about box of the suite's version and a build line at `buildLineY`.
DialogTemplate AboutBox(const char* title, const char* productName, int buildLineY);
// Hourgrid's and Shelfcount's report window; `associateText`: the file-association button's.
DialogTemplate AssociatedReportWindow(const char* title, const char* associateText);
DialogTemplate JournalWindow();
DialogTemplate KeytrailWindow();
DialogTemplate HourgridFileAssociate();
DialogTemplate ShelfcountFileAssociate();
DialogTemplate HourgridSettings();
DialogTemplate ShelfcountSettings();

}  // namespace ecr::ui
