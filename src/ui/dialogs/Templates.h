#pragma once
// The dialog templates of the four programs, in dialog units: the about box (100), the report
// window (102), and for Hourgrid and Shelfcount the file-association (129) and settings (130)
// dialogs.
#include "core/Program.h"
#include "ui/dialogs/DialogTemplate.h"

namespace ecr::ui {

const DialogTemplate& AboutTemplate(Program program);
const DialogTemplate& ReportTemplate(Program program);
// Hourgrid and Shelfcount only; the others get Hourgrid's.
const DialogTemplate& FileAssociateTemplate(Program program);
const DialogTemplate& SettingsTemplate(Program program);

}  // namespace ecr::ui
