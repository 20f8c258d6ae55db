#include "ui/window/MatchHighlightDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ecr::ui {
namespace {

// Black on amber: 15:1.
const QColor kMarkText(0x00, 0x00, 0x00);
const QColor kMarkFill(0xff, 0xd5, 0x4f);

QStyle& StyleOf(const QStyleOptionViewItem& option) {
    return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

}  // namespace

MatchHighlightDelegate::MatchHighlightDelegate(int textColumn, QObject* parent)
    : QStyledItemDelegate(parent), textColumn_(textColumn) {}

void MatchHighlightDelegate::SetMatch(const QString& text) {
    text_ = text;
    match_.reset();
    if (!text.isEmpty()) {
        match_.emplace(text);
    }
}

QRect MatchHighlightDelegate::TextRoom(const QStyleOptionViewItem& option) {
    QStyle& style = StyleOf(option);
    // The margin the style keeps on either side of an item's text.
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return style.subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget)
        .adjusted(margin, 0, -margin, 0);
}

void MatchHighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (!match_ || index.column() != textColumn_) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString text = cell.text;
    const QRect room = TextRoom(cell);
    // Cut short at the right as the style cuts it; a match cut off is marked as far as it shows.
    const QString shown = cell.fontMetrics.elidedText(text, cell.textElideMode, room.width());
    const qsizetype kept = shown == text ? text.size() : std::max<qsizetype>(0, shown.size() - 1);
    QList<QTextLayout::FormatRange> marks;
    for (const TextRange& range : match_->RangesIn(text)) {
        const qsizetype end = std::min(range.start + range.length, kept);
        if (end > range.start) {
            QTextLayout::FormatRange mark{
                static_cast<int>(range.start), static_cast<int>(end - range.start), {}};
            mark.format.setBackground(kMarkFill);
            mark.format.setForeground(kMarkText);
            marks.push_back(mark);
        }
    }
    if (marks.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell without its text, as the style draws it: background, selection, focus.
    cell.text.clear();
    QStyle& style = StyleOf(cell);
    style.drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    QTextLayout layout(shown, cell.font);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    layout.setTextOption(textOption);
    layout.setFormats(marks);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room.width());
    layout.endLayout();

    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(room);
    layout.draw(painter, QPointF(room.left(), room.top() + (room.height() - line.height()) / 2));
    painter->restore();
}

}  // namespace ecr::ui
