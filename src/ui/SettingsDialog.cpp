#include "ui/SettingsDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "shell/Captions.h"
#include "ui/QtText.h"
#include "ui/Templates.h"

namespace ecr::ui {
namespace {

constexpr int kZeroSkipScreenBox = 1004;
constexpr int kZeroSkipExcelBox = 1005;
constexpr int kDescriptorBox = 1006;
constexpr int kCurrencyEdit = 1007;

}  // namespace

SettingsDialog::SettingsDialog(Program program, DisplaySettings& display, QWidget* parent)
    : TemplateDialog(SettingsTemplate(program), parent), program_(program), display_(display) {
    ControlAs<QLineEdit>(kCurrencyEdit)->setMaxLength(static_cast<int>(kCurrencySymbolLength));
    connect(ControlAs<QPushButton>(1), &QPushButton::clicked, this, &QDialog::accept);
    connect(ControlAs<QPushButton>(2), &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::SetChecked(int id, bool checked) {
    // An id with no check box in the template is passed over, so showEvent can set the boxes of
    // either program.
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
        SetChecked(kZeroSkipScreenBox, values.zeroSkipScreen != 0);
        SetChecked(kZeroSkipExcelBox, values.zeroSkipExcel != 0);
        SetChecked(kDescriptorBox, values.hasDescriptor != 0);
        SetControlText(kCurrencyEdit, FromCp1252(values.currencySymbol));
        ApplyCaptions(SettingsCaptions(program_, display_.LanguageIndex()));
    }
    TemplateDialog::showEvent(event);
}

void SettingsDialog::accept() {
    DisplaySwitches shown = display_.Values();
    shown.zeroSkipScreen = IsChecked(kZeroSkipScreenBox) ? 1 : 0;
    shown.zeroSkipExcel = IsChecked(kZeroSkipExcelBox) ? 1 : 0;
    if (program_ == Program::Shelfcount) {
        shown.hasDescriptor = IsChecked(kDescriptorBox) ? 1 : 0;
    }
    shown.currencySymbol = ToCp1252(ControlText(kCurrencyEdit));
    display_.Confirm(std::move(shown));
    TemplateDialog::accept();
}

}  // namespace ecr::ui
