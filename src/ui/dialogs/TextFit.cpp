#include "ui/dialogs/TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ecr::ui {
namespace {

constexpr double kPointStep = 0.5;

QStyleOptionButton ButtonOption(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

// Whether the control's text, in the control's font, fits inside it. A push button's size hint
// is a width the style likes rather than the one its text needs: there the text is measured
// against the room the style leaves it inside the button.
bool TextFits(const QWidget& control) {
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (button == nullptr) {
        return control.sizeHint().width() <= control.width();
    }
    const QStyle& style = *button->style();
    const QStyleOptionButton option = ButtonOption(*button);
    const int room = style.subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
                     2 * style.pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() <= room;
}

QString TextOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->pixmap().isNull() ? label->text() : QString();
    }
    return {};
}

}  // namespace

void FitTextIntoControl(QWidget& control, const QFont& font) {
    if (TextOf(control).isEmpty()) {
        return;  // nothing to fit; a list or a field keeps the font it inherits
    }
    control.setFont(font);
    QFont fitted = font;
    while (!TextFits(control) && fitted.pointSizeF() - kPointStep >= kLeastFittedPointSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - kPointStep);
        control.setFont(fitted);
    }
}

}  // namespace ecr::ui
