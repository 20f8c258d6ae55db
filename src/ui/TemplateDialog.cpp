#include "ui/TemplateDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/QtText.h"
#include "ui/ReportListCtrl.h"

namespace ecr::ui {
namespace {

// The template's face as fontconfig resolves it ("Courier New" to a metric-compatible mono face).
QFont TemplateFont(const DialogTemplate& dialogTemplate) {
    return QFont(FromUtf8(dialogTemplate.fontFamily), dialogTemplate.pointSize);
}

}  // namespace

QString ControlName(int id) {
    return QString::number(id);
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      font_(TemplateFont(dialogTemplate)),
      units_(font_) {
    setFont(font_);
    setWindowTitle(FromUtf8(dialogTemplate.title));
    setFixedSize(units_.Size(dialogTemplate.width, dialogTemplate.height));
    setSizeGripEnabled(false);
    for (const ControlSpec& spec : dialogTemplate.controls) {
        QWidget* control = MakeControl(spec);
        control->setGeometry(units_.Rect(spec.x, spec.y, spec.width, spec.height));
        control->setEnabled(!spec.disabled);
        control->setVisible(!spec.hidden);
        if (spec.id != kNoId) {
            control->setObjectName(ControlName(spec.id));
        }
        if (spec.kind == ControlKind::GroupFrame) {
            control->lower();
        }
    }
}

QWidget* TemplateDialog::MakeControl(const ControlSpec& spec) {
    const QString text = FromUtf8(spec.text);
    switch (spec.kind) {
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(spec.kind == ControlKind::DefaultButton);
            return button;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(text, this);
        case ControlKind::Label:
        case ControlKind::RightLabel: {
            auto* label = new QLabel(text, this);
            label->setAlignment(
                (spec.kind == ControlKind::RightLabel ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignTop);
            return label;
        }
        case ControlKind::Edit:
            return new QLineEdit(text, this);
        case ControlKind::List:
            return new ReportListCtrl(ReportListCtrl::Style::Plain, this);
        case ControlKind::NumberedList:
            return new ReportListCtrl(ReportListCtrl::Style::Numbered, this);
        case ControlKind::GroupFrame: {
            auto* frame = new QFrame(this);
            frame->setFrameShape(QFrame::Box);
            frame->setFrameShadow(QFrame::Sunken);
            return frame;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(this);
            // The icon of the window this dialog belongs to.
            icon->setPixmap(windowIcon().pixmap(units_.Size(spec.width, spec.height)));
            return icon;
        }
    }
    return new QWidget(this);
}

QWidget* TemplateDialog::Control(int id) const {
    // Limited to direct children, so a widget inside a control, such as a part of the list, cannot
    // be taken for a control of the same name.
    return findChild<QWidget*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

void TemplateDialog::SetControlText(int id, const QString& text) {
    QWidget* control = Control(id);
    // qobject_cast of nullptr gives nullptr, so an unknown id, like a control of another kind, is
    // passed over without effect. Push buttons and check boxes both match here.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    }
}

QString TemplateDialog::ControlText(int id) const {
    const QWidget* control = Control(id);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    // An unknown id or a control without text of its own reads as an empty string.
    return {};
}

void TemplateDialog::ApplyCaptions(const WindowCaptions& captions) {
    if (captions.title) {
        setWindowTitle(FromCp1252(*captions.title));
    }
    // A caption for an id this dialog lacks does nothing, so a table may list more controls than
    // the window has.
    for (const Caption& caption : captions.controls) {
        SetControlText(caption.controlId, FromCp1252(caption.text));
    }
}

}  // namespace ecr::ui
