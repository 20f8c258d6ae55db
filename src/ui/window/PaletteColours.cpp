#include "ui/window/PaletteColours.h"

#include <algorithm>
#include <cmath>

namespace ecr::ui {

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

namespace {

constexpr double kMixStep = 0.05;

double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background) {
    const QColor extreme = Contrast(Qt::white, background) > Contrast(Qt::black, background)
                               ? QColor(Qt::white)
                               : QColor(Qt::black);
    QColor readable = text;
    for (double share = kMixStep; Contrast(readable, background) < kLeastRowContrast && share < 1;
         share += kMixStep) {
        readable = Mix(text, extreme, share);
    }
    return Contrast(readable, background) < kLeastRowContrast ? extreme : readable;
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
    const QColor background = Mix(base, text, 0.12);
    return {background, ReadableOn(text, background)};
}

RowColours EvenRowColours(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    return {base, ReadableOn(palette.color(QPalette::Text), base)};
}

QColor NotFoundBackground(const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return QColor(255, 200, 200);
    }
    return Mix(palette.color(QPalette::Base), QColor(200, 0, 0), 0.45);
}

}  // namespace ecr::ui
