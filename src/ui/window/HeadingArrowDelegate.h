#pragma once
// The rows of a list that its heading line sorts (Shelfcount's): drawn as MatchHighlightDelegate
// draws them, and on the heading row a triangle in the character cell just past the word of the
// column the list is sorted by, pointing up for an ascending order and down for a descending one,
// in the row's text colour.
#include <QPolygonF>
#include <functional>
#include <optional>

#include "ui/window/MatchHighlightDelegate.h"

namespace ecr::ui {

struct HeadingArrow {
    int character;  // the character cell it stands in, from 0
    bool descending;
};

// The arrow of the row at an index; nothing for a row that is not the heading, or a list in its
// own order.
using HeadingArrowOf = std::function<std::optional<HeadingArrow>(const QModelIndex&)>;

// The triangle in a character cell.
QPolygonF HeadingArrowShape(const QRectF& cell, bool descending);

class HeadingArrowDelegate final : public MatchHighlightDelegate {
    Q_OBJECT

  public:
    HeadingArrowDelegate(int textColumn, HeadingArrowOf arrowOf, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    HeadingArrowOf arrowOf_;
};

}  // namespace ecr::ui
