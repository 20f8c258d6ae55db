#pragma once
// The cells of the day's grid: the amount as the strength of the palette's highlight over its
// base colour, so that it reads in a light and in a dark palette alike, and the figure in the cell
// where it fits; the totals on the palette's alternate base.
#include <QColor>
#include <QFontMetrics>
#include <QStyledItemDelegate>

namespace ecr::ui {

struct CellColours {
    QColor fill;
    QColor text;
};

// The colours of a cell of `intensity` (0 ... 1) in `palette`: the fill between the base and the
// highlight, the text whichever of the palette's text colours stands out more from it.
CellColours GridCellColours(const QPalette& palette, double intensity);

// The colours of the grid's cell at `index` in `palette`: a group cell's by its intensity, a
// total's the alternate base.
CellColours GridCellColours(const QPalette& palette, const QModelIndex& index);

// Whether `figure` fits a cell `width` pixels wide with its margins.
bool FigureFits(const QFontMetrics& metrics, const QString& figure, int width);

class DayGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace ecr::ui
