#include "ui/window/AccessibleDescriptions.h"

#include "ui/window/FindBar.h"
#include "ui/window/QtText.h"
#include "viewer/AccessibleTexts.h"
#include "viewer/ControlIds.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr::ui {
namespace {

QString Text(AccessibleText text, int languageIndex) {
    return FromCp1252(AccessibleTextFor(text, languageIndex));
}

}  // namespace

void DescribeReportWindow(TemplateDialog& window, int languageIndex) {
    if (QWidget* list = window.Control(ReportWindowIds::kList)) {
        list->setAccessibleName(Text(AccessibleText::ReportList, languageIndex));
        list->setAccessibleDescription(Text(AccessibleText::ReportListDescription, languageIndex));
    }
    if (auto* find = window.findChild<FindBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        find->setAccessibleName(Text(AccessibleText::FindField, languageIndex));
        find->setAccessibleDescription(Text(AccessibleText::FindFieldDescription, languageIndex));
    }
}

void DescribeFileAssociate(TemplateDialog& dialog, Program program, int languageIndex) {
    for (const FileFieldControls& field : FileFieldsOf(program)) {
        if (QWidget* edit = dialog.Control(field.editId)) {
            edit->setAccessibleDescription(
                Text(AccessibleText::PathFieldDescription, languageIndex));
        }
        if (QWidget* browse = dialog.Control(field.browseId)) {
            browse->setAccessibleName(FromCp1252(BrowseButtonName(field.field, languageIndex)));
            browse->setAccessibleDescription(
                Text(AccessibleText::BrowseButtonDescription, languageIndex));
        }
    }
}

}  // namespace ecr::ui
