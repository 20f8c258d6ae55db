#pragma once
// What assistive technology reads for the controls whose screen text does not say what they are,
// in the window's language (viewer/AccessibleTexts.h). The other controls are named by their own
// text; an edit field by the label before it in its template (TemplateDialog).
#include "core/Program.h"
#include "ui/dialogs/TemplateDialog.h"

namespace ecr::ui {

// The report list and the find bar of a report window.
void DescribeReportWindow(TemplateDialog& window, int languageIndex);

// The path fields and "..." buttons of the file-association dialog.
void DescribeFileAssociate(TemplateDialog& dialog, Program program, int languageIndex);

}  // namespace ecr::ui
