#include "ui/window/AccessibleDescriptions.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "ui/window/FindBar.h"
#include "ui/window/QtText.h"
#include "ui/window/WorkProgress.h"
#include "viewer/AccessibleTexts.h"
#include "viewer/ControlIds.h"
#include "viewer/FileAssociateSettings.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {
namespace {

QString Text(AccessibleText text, int languageIndex) {
    return FromCp1252(AccessibleTextFor(text, languageIndex));
}

void Describe(TemplateDialog& dialog, const std::vector<DescribedControl>& controls,
              int languageIndex) {
    for (const DescribedControl& control : controls) {
        if (QWidget* widget = dialog.Control(control.id)) {
            widget->setAccessibleDescription(Text(control.description, languageIndex));
        }
    }
}

const std::vector<DescribedControl> kDialogButtons = {
    {DialogButtonIds::kOk, AccessibleText::OkDescription},
    {DialogButtonIds::kCancel, AccessibleText::CancelDescription}};

void DescribeFindBar(FindBar& find, int languageIndex) {
    find.setAccessibleName(Text(AccessibleText::FindField, languageIndex));
    find.setAccessibleDescription(Text(AccessibleText::FindFieldDescription, languageIndex));
    if (auto* onlyMatching = find.findChild<QCheckBox*>()) {
        onlyMatching->setAccessibleDescription(
            Text(AccessibleText::OnlyMatchingDescription, languageIndex));
    }
    if (auto* clear = find.findChild<QToolButton*>()) {  // the field's own clear button
        clear->setAccessibleName(Text(AccessibleText::ClearFindButton, languageIndex));
        clear->setAccessibleDescription(Text(AccessibleText::ClearFindDescription, languageIndex));
    }
}

void DescribeWork(WorkProgress& work, int languageIndex) {
    if (auto* bar = work.findChild<QProgressBar*>()) {
        bar->setAccessibleName(Text(AccessibleText::ProgressBar, languageIndex));
    }
    if (auto* cancel = work.findChild<QPushButton*>()) {
        cancel->setAccessibleDescription(
            Text(AccessibleText::WorkCancelDescription, languageIndex));
    }
}

}  // namespace

void DescribeReportWindow(TemplateDialog& window, Program program, int languageIndex) {
    if (QWidget* list = window.Control(ReportWindowIds::kList)) {
        list->setAccessibleName(Text(AccessibleText::ReportList, languageIndex));
        list->setAccessibleDescription(Text(AccessibleText::ReportListDescription, languageIndex));
    }
    Describe(window, TraitsOf(program).windowControls(), languageIndex);
    if (auto* find = window.findChild<FindBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        DescribeFindBar(*find, languageIndex);
    }
    if (auto* work = window.findChild<WorkProgress*>(QString(), Qt::FindDirectChildrenOnly)) {
        DescribeWork(*work, languageIndex);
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
    Describe(dialog, kDialogButtons, languageIndex);
}

void DescribeSettings(TemplateDialog& dialog, int languageIndex) {
    Describe(dialog, kDialogButtons, languageIndex);
    Describe(dialog,
             {{SettingsIds::kZeroSkipScreenBox, AccessibleText::ZeroSkipDescription},
              {SettingsIds::kZeroSkipExcelBox, AccessibleText::ZeroSkipDescription},
              {ShelfcountSettingsIds::kDescriptorBox, AccessibleText::DescriptorBoxDescription}},
             languageIndex);
}

void DescribeAbout(TemplateDialog& about) {
    Describe(about, {{AboutIds::kOk, AccessibleText::CloseWindowDescription}}, 0);
}

}  // namespace ecr::ui
