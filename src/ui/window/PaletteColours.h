#pragma once
// The colours the report window adds to the desktop's palette. In a light palette (a light base
// colour) the odd rows of the list are RGB(220,220,220) with black text and a find text that no
// line holds turns the field pink; in a dark one both backgrounds are mixed from the palette's
// own base and text colours, and keep its text colour. The even rows keep the palette's base.
// Every row's text reads at kLeastRowContrast at least on its background: a palette text that
// reads worse is taken toward black or white until it does.
#include <QColor>
#include <QPalette>

namespace ecr::ui {

// `share` (0 ... 1) of `to` mixed into `from`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double share);

bool IsDarkPalette(const QPalette& palette);

struct RowColours {
    QColor background;
    QColor text;
};

inline constexpr double kLeastRowContrast = 7.0;

// The contrast of two colours as the web's accessibility guidelines measure it, 1 to 21.
double Contrast(const QColor& a, const QColor& b);
// `text`, or where it reads worse than kLeastRowContrast on `background`, the first mix of it
// toward black or white (whichever reads better there) that does.
QColor ReadableOn(const QColor& text, const QColor& background);

RowColours OddRowColours(const QPalette& palette);
RowColours EvenRowColours(const QPalette& palette);
// The find field's background where no line holds its text.
QColor NotFoundBackground(const QPalette& palette);

}  // namespace ecr::ui
