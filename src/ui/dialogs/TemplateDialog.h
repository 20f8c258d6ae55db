#pragma once
// A dialog built from its template: every control at the template's place in dialog units, in
// the template's font, addressed by its numeric id (the widget's object name). The dialog opens
// at the template's size; where a control can stretch it can be resized, and the controls follow
// its edges as ControlAnchors.h says. A text longer than its control gets a smaller font
// (TextFit.h). A label just before an edit field in the template is the
// field's buddy, which names it for assistive technology.
#include <QDialog>
#include <QString>
#include <vector>

#include "ui/dialogs/ControlAnchors.h"
#include "ui/dialogs/DialogTemplate.h"
#include "ui/dialogs/DialogUnits.h"
#include "viewer/Captions.h"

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
    // The template's size in pixels.
    QSize TemplateSize() const { return templateSize_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Placement {
        QWidget* control;
        QRect templateRect;
        Anchors anchors;
    };

    TemplateDialog(const DialogTemplate& dialogTemplate, const std::vector<Anchors>& anchors,
                   QWidget* parent);
    QWidget* MakeControl(const ControlSpec& spec);
    void LabelEditFields(const DialogTemplate& dialogTemplate);
    void SetSizeLimits(const DialogTemplate& dialogTemplate, const std::vector<Anchors>& anchors);

    QFont font_;
    DialogUnits units_;
    QSize templateSize_;
    struct {
        bool horizontally = false;
        bool vertically = false;
    } stretches_;
    std::vector<Placement> placements_;
};

// The object name that carries a control's id.
QString ControlName(int id);

}  // namespace ecr::ui
