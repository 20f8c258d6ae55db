#pragma once
// The cells of a report list with the find bar's matches marked inside them: in the list's text
// column, every part of a row's text (the model's display text, whatever holds the rows) that
// holds the text found (TextMatch.h) is drawn black on amber, as a marker pen would, in any
// palette and on a selected row alike. The rest of the cell is drawn as the style draws it.
#include <QStyledItemDelegate>
#include <optional>

#include "ui/window/TextMatch.h"

namespace ecr::ui {

class MatchHighlightDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    MatchHighlightDelegate(int textColumn, QObject* parent);

    // The text whose matches are marked; an empty one marks none.
    void SetMatch(const QString& text);
    const QString& Match() const { return text_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    // Where the text of the cell `option` (set up for its index) starts, and the width of its
    // characters' room, as the cell lays it out.
    static QRect TextRoom(const QStyleOptionViewItem& option);

  private:
    int textColumn_;
    QString text_;
    std::optional<TextMatch> match_;
};

}  // namespace ecr::ui
