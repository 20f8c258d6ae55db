#pragma once
// The settings dialog (template 130) of Hourgrid and Shelfcount: zero suppression on screen and
// in the workbook, the currency symbol (Hourgrid; at most three characters) and whether the stock
// report carries descriptors (Shelfcount). OK takes the controls and writes the profile; Cancel
// leaves everything as it was.
#include "ui/dialogs/TemplateDialog.h"
#include "viewer/DisplaySettings.h"

namespace ecr::ui {

class SettingsDialog final : public TemplateDialog {
    Q_OBJECT

  public:
    SettingsDialog(Program program, DisplaySettings& display, QWidget* parent);

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;

    Program program_;
    DisplaySettings& display_;
};

}  // namespace ecr::ui
