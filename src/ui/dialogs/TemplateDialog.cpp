#include "ui/dialogs/TemplateDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <cstddef>

#include "ui/dialogs/TextFit.h"
#include "ui/window/QtText.h"
#include "ui/window/ReportListCtrl.h"

namespace ecr::ui {
namespace {

// The template's face as fontconfig resolves it ("Courier New" to a metric-compatible mono face).
QFont TemplateFont(const DialogTemplate& dialogTemplate) {
    return QFont(FromUtf8(dialogTemplate.fontFamily), dialogTemplate.pointSize);
}

Qt::WindowFlags FrameFlags(const std::vector<Anchors>& anchors) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (StretchesHorizontally(anchors) && StretchesVertically(anchors)) {
        flags |= Qt::WindowMaximizeButtonHint;
    } else if (!StretchesHorizontally(anchors) && !StretchesVertically(anchors)) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    return flags;
}

}  // namespace

QString ControlName(int id) {
    return QString::number(id);
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : TemplateDialog(dialogTemplate, AnchorsOf(dialogTemplate), parent) {}

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate,
                               const std::vector<Anchors>& anchors, QWidget* parent)
    : QDialog(parent, FrameFlags(anchors)),
      font_(TemplateFont(dialogTemplate)),
      units_(font_),
      templateSize_(units_.Size(dialogTemplate.width, dialogTemplate.height)) {
    setFont(font_);
    setWindowTitle(FromUtf8(dialogTemplate.title));
    SetSizeLimits(dialogTemplate, anchors);
    resize(templateSize_);
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const ControlSpec& spec = dialogTemplate.controls[i];
        QWidget* control = MakeControl(spec);
        const QRect place = units_.Rect(spec.x, spec.y, spec.width, spec.height);
        control->setGeometry(place);
        FitTextIntoControl(*control, font_);
        placements_.push_back({control, place, anchors[i]});
        control->setEnabled(!spec.disabled);
        control->setVisible(!spec.hidden);
        if (spec.id != kNoId) {
            control->setObjectName(ControlName(spec.id));
        }
        if (spec.kind == ControlKind::GroupFrame) {
            control->lower();
        }
    }
    LabelEditFields(dialogTemplate);
}

void TemplateDialog::LabelEditFields(const DialogTemplate& dialogTemplate) {
    const std::vector<ControlSpec>& controls = dialogTemplate.controls;
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        const ControlKind next = controls[i + 1].kind;
        auto* label = qobject_cast<QLabel*>(placements_[i].control);
        if (label != nullptr && controls[i].kind != ControlKind::Icon &&
            (next == ControlKind::Edit || next == ControlKind::ReadOnlyEdit)) {
            label->setBuddy(placements_[i + 1].control);
        }
    }
}

void TemplateDialog::SetSizeLimits(const DialogTemplate& dialogTemplate,
                                   const std::vector<Anchors>& anchors) {
    stretches_ = {StretchesHorizontally(anchors), StretchesVertically(anchors)};
    const QSize minimum = MinimumTemplateSize(dialogTemplate, anchors);
    setMinimumSize(units_.Size(minimum.width(), minimum.height()));
    setMaximumSize(StretchesHorizontally(anchors) ? QWIDGETSIZE_MAX : templateSize_.width(),
                   StretchesVertically(anchors) ? QWIDGETSIZE_MAX : templateSize_.height());
}

void TemplateDialog::resizeEvent(QResizeEvent* event) {
    // Along an axis where nothing stretches the controls keep their places, also in a dialog
    // that makes itself larger for a control of its own.
    QSize growth = event->size() - templateSize_;
    if (!stretches_.horizontally) {
        growth.setWidth(0);
    }
    if (!stretches_.vertically) {
        growth.setHeight(0);
    }
    for (const Placement& placement : placements_) {
        placement.control->setGeometry(
            AnchoredRect(placement.templateRect, placement.anchors, growth));
    }
    QDialog::resizeEvent(event);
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
        case ControlKind::ReadOnlyEdit: {
            auto* edit = new QLineEdit(text, this);
            edit->setReadOnly(true);
            // Taken by a click, to select and copy; the keyboard passes it by as before.
            edit->setFocusPolicy(Qt::ClickFocus);
            return edit;
        }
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
    return findChild<QWidget*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

void TemplateDialog::SetControlText(int id, const QString& text) {
    QWidget* control = Control(id);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    }
    if (control != nullptr) {
        FitTextIntoControl(*control, font_);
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
    return {};
}

void TemplateDialog::ApplyCaptions(const WindowCaptions& captions) {
    if (captions.title) {
        setWindowTitle(FromCp1252(*captions.title));
    }
    for (const Caption& caption : captions.controls) {
        SetControlText(caption.controlId, FromCp1252(caption.text));
    }
}

}  // namespace ecr::ui
