#include "ui/dialogs/SettingsDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ui/dialogs/Templates.h"
#include "ui/window/AccessibleDescriptions.h"
#include "ui/window/QtText.h"
#include "viewer/Captions.h"
#include "viewer/ControlIds.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {
SettingsDialog::SettingsDialog(Program program, DisplaySettings& display, QWidget* parent)
    : TemplateDialog(SettingsTemplate(program), parent), program_(program), display_(display) {
    ControlAs<QLineEdit>(SettingsIds::kCurrencyEdit)
        ->setMaxLength(static_cast<int>(kCurrencySymbolLength));
    connect(ControlAs<QPushButton>(SettingsIds::kOk), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(ControlAs<QPushButton>(SettingsIds::kCancel), &QPushButton::clicked, this,
            &QDialog::reject);
}

void SettingsDialog::SetChecked(int id, bool checked) {
    if (auto* box = ControlAs<QCheckBox>(id)) {
        box->setChecked(checked);
    }
}

bool SettingsDialog::IsChecked(int id) const {
    const auto* box = ControlAs<QCheckBox>(id);
    return box != nullptr && box->isChecked();
}

void SettingsDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const DisplaySwitches& values = display_.Values();
        SetChecked(SettingsIds::kZeroSkipScreenBox, values.zeroSkipScreen != 0);
        SetChecked(SettingsIds::kZeroSkipExcelBox, values.zeroSkipExcel != 0);
        SetChecked(ShelfcountSettingsIds::kDescriptorBox, values.hasDescriptor != 0);
        SetControlText(SettingsIds::kCurrencyEdit, FromCp1252(values.currencySymbol));
        ApplyCaptions(SettingsCaptions(program_, display_.LanguageIndex()));
        DescribeSettings(*this, display_.LanguageIndex());
    }
    TemplateDialog::showEvent(event);
}

void SettingsDialog::accept() {
    DisplaySwitches shown = display_.Values();
    shown.zeroSkipScreen = IsChecked(SettingsIds::kZeroSkipScreenBox) ? 1 : 0;
    shown.zeroSkipExcel = IsChecked(SettingsIds::kZeroSkipExcelBox) ? 1 : 0;
    if (TraitsOf(program_).namesDescriptors) {
        shown.hasDescriptor = IsChecked(ShelfcountSettingsIds::kDescriptorBox) ? 1 : 0;
    }
    shown.currencySymbol = ToCp1252(ControlText(SettingsIds::kCurrencyEdit));
    display_.Confirm(std::move(shown));
    TemplateDialog::accept();
}

}  // namespace ecr::ui
