#include "ui/window/PaletteColours.h"

#include <cmath>

namespace ecr::ui {

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() < 128;
}

RowColours OddRowColours(const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return {QColor(220, 220, 220), QColor(Qt::black)};
    }
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    return {Mix(base, text, 0.12), text};
}

QColor NotFoundBackground(const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return QColor(255, 200, 200);
    }
    return Mix(palette.color(QPalette::Base), QColor(200, 0, 0), 0.45);
}

}  // namespace ecr::ui
