#include "ui/window/HeadingArrowDelegate.h"

#include <QPainter>

namespace ecr::ui {

QPolygonF HeadingArrowShape(const QRectF& cell, bool descending) {
    const double half = cell.width() * 0.45;
    const double height = cell.width() * 0.6;
    const double middle = cell.center().x();
    const double top = cell.center().y() - height / 2;
    const double bottom = top + height;
    if (descending) {
        return QPolygonF({{middle - half, top}, {middle + half, top}, {middle, bottom}});
    }
    return QPolygonF({{middle - half, bottom}, {middle + half, bottom}, {middle, top}});
}

HeadingArrowDelegate::HeadingArrowDelegate(int textColumn, HeadingArrowOf arrowOf, QObject* parent)
    : MatchHighlightDelegate(textColumn, parent), arrowOf_(std::move(arrowOf)) {}

void HeadingArrowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    MatchHighlightDelegate::paint(painter, option, index);
    const std::optional<HeadingArrow> arrow = arrowOf_(index);
    if (!arrow) {
        return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QRect room = TextRoom(cell);
    const double left =
        room.left() + cell.fontMetrics.horizontalAdvance(cell.text.left(arrow->character));
    const double width = cell.fontMetrics.horizontalAdvance(QLatin1Char('0'));
    const QColor colour = cell.palette.color(
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(HeadingArrowShape(QRectF(left, cell.rect.top(), width, cell.rect.height()),
                                           arrow->descending));
    painter->restore();
}

}  // namespace ecr::ui
