#pragma once
// A fixed-size dialog built from its template: every control at the template's place in dialog
// units, in the template's font, addressed by its numeric id (the widget's object name).
#include <QDialog>
#include <QString>

#include "shell/Captions.h"
#include "ui/DialogTemplate.h"
#include "ui/DialogUnits.h"

namespace ecr::ui {

class TemplateDialog : public QDialog {
    Q_OBJECT

  public:
    TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent);

    // The control with that id, or nullptr.
    QWidget* Control(int id) const;
    template <class Widget>
    Widget* ControlAs(int id) const {
        return qobject_cast<Widget*>(Control(id));
    }

    // Sets the text of a button, check box, label or edit field.
    void SetControlText(int id, const QString& text);
    QString ControlText(int id) const;
    // The texts of the dialog's language: its title where the table gives one, and the text of
    // every control the table lists.
    void ApplyCaptions(const WindowCaptions& captions);

    const DialogUnits& Units() const { return units_; }

  private:
    QWidget* MakeControl(const ControlSpec& spec);

    QFont font_;
    DialogUnits units_;
};

// The object name that carries a control's id.
QString ControlName(int id);

}  // namespace ecr::ui
