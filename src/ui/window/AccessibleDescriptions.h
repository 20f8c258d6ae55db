#pragma once
// What assistive technology reads for the controls whose screen text does not say what they are,
// and what every button and check box does, in the window's language (viewer/AccessibleTexts.h).
// The other controls are named by their own text; an edit field by the label before it in its
// template (TemplateDialog).
#include "core/Program.h"
#include "ui/dialogs/TemplateDialog.h"

namespace ecr::ui {

// The report list, the buttons and boxes, the find bar and the progress of `program`'s report
// window.
void DescribeReportWindow(TemplateDialog& window, Program program, int languageIndex);

// The path fields, "..." buttons, OK and Cancel of the file-association dialog.
void DescribeFileAssociate(TemplateDialog& dialog, Program program, int languageIndex);

// The boxes, OK and Cancel of the settings dialog.
void DescribeSettings(TemplateDialog& dialog, int languageIndex);

// The about box's OK, in the box's English.
void DescribeAbout(TemplateDialog& about);

}  // namespace ecr::ui
