#pragma once
// A text that a language makes longer than the template's control: the control keeps its place
// and its size, and its font shrinks, half a point at a time, until the text fits inside it
// (a push button keeps the style's button margin either side). Buttons, check boxes and labels;
// other controls scroll their text.
#include <QFont>
#include <QWidget>

namespace ecr::ui {

inline constexpr double kLeastFittedPointSize = 6.0;

// Gives `control`, where it shows a text, the largest size of `font` down to
// kLeastFittedPointSize at which the text fits; `font` itself where it fits already.
void FitTextIntoControl(QWidget& control, const QFont& font);

}  // namespace ecr::ui
