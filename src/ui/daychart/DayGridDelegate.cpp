#include "ui/daychart/DayGridDelegate.h"

#include <QPainter>
#include <cmath>

#include "ui/daychart/DayGridModel.h"
#include "ui/window/PaletteColours.h"

namespace ecr::ui {
namespace {

constexpr int kFigureMargin = 3;

int LightnessDistance(const QColor& a, const QColor& b) {
    return std::abs(a.lightness() - b.lightness());
}

}  // namespace

CellColours GridCellColours(const QPalette& palette, double intensity) {
    const QColor fill = Mix(palette.color(QPalette::Base), palette.color(QPalette::Highlight),
                            std::clamp(intensity, 0.0, 1.0));
    const QColor text = palette.color(QPalette::Text);
    const QColor highlighted = palette.color(QPalette::HighlightedText);
    return {fill, LightnessDistance(text, fill) >= LightnessDistance(highlighted, fill)
                      ? text
                      : highlighted};
}

CellColours GridCellColours(const QPalette& palette, const QModelIndex& index) {
    const QVariant intensity = index.data(DayGridModel::kIntensityRole);
    if (!intensity.isValid() && !index.data().toString().isEmpty()) {
        return {palette.color(QPalette::AlternateBase), palette.color(QPalette::Text)};
    }
    return GridCellColours(palette, intensity.isValid() ? intensity.toDouble() : 0);
}

bool FigureFits(const QFontMetrics& metrics, const QString& figure, int width) {
    return metrics.horizontalAdvance(figure) + 2 * kFigureMargin <= width;
}

void DayGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const CellColours colours = GridCellColours(cell.palette, index);
    painter->save();
    painter->fillRect(cell.rect, colours.fill);
    if (cell.state & QStyle::State_Selected) {
        painter->setPen(QPen(cell.palette.color(QPalette::Highlight), 2));
        painter->drawRect(cell.rect.adjusted(1, 1, -1, -1));
    }
    if (FigureFits(cell.fontMetrics, cell.text, cell.rect.width())) {
        painter->setPen(colours.text);
        painter->setFont(cell.font);
        painter->drawText(cell.rect.adjusted(kFigureMargin, 0, -kFigureMargin, 0),
                          Qt::AlignRight | Qt::AlignVCenter, cell.text);
    }
    painter->restore();
}

}  // namespace ecr::ui
