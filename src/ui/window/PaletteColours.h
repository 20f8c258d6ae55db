#pragma once
// The colours the report window adds to the desktop's palette. In a light palette (a light base
// colour) the odd rows of the list are RGB(220,220,220) with black text and a find text that no
// line holds turns the field pink; in a dark one both backgrounds are mixed from the palette's
// own base and text colours, and keep its text colour.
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

RowColours OddRowColours(const QPalette& palette);
// The find field's background where no line holds its text.
QColor NotFoundBackground(const QPalette& palette);

}  // namespace ecr::ui
