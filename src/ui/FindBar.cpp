#include "ui/FindBar.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/ListFootPlacement.h"
#include "ui/PaletteColours.h"
#include "ui/QtText.h"

namespace ecr::ui {

std::optional<int> FindNextRow(const LineStore& lines, int current, const QString& text) {
    const auto count = static_cast<int>(lines.Count());
    if (text.isEmpty() || count == 0) {
        return std::nullopt;
    }
    const int column = lines.Columns() == 2 ? 1 : 0;
    const int start = current < 0 || current >= count ? count - 1 : current;
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (FromCp1252(lines.Text(static_cast<std::size_t>(row), column))
                .contains(text, Qt::CaseInsensitive)) {
            return row;
        }
    }
    return std::nullopt;
}

FindBar::FindBar(ReportListCtrl& list, QWidget* parent)
    : QLineEdit(parent), list_(list), placement_(new ListFootPlacement(*this, list)) {
    setPlaceholderText(QStringLiteral("Find"));
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textEdited, this, [this] { MarkNotFound(false); });
    hide();
}

void FindBar::Open() {
    placement_->Place();
    show();
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

bool FindBar::FindNext() {
    const std::optional<int> row =
        FindNextRow(list_.Model().Lines(), list_.currentIndex().row(), text());
    MarkNotFound(!row && !text().isEmpty());
    if (!row) {
        if (!text().isEmpty()) {
            QApplication::beep();
        }
        return false;
    }
    const QModelIndex found = list_.Model().index(*row, 0);
    list_.selectionModel()->setCurrentIndex(
        found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // In the middle of the list, so that the bar does not cover it.
    list_.scrollTo(found, QAbstractItemView::PositionAtCenter);
    return true;
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Taken here, so that Enter in the bar never closes the window.
            FindNext();
            return;
        case Qt::Key_Escape:
            hide();
            list_.setFocus(Qt::ShortcutFocusReason);
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void FindBar::MarkNotFound(bool notFound) {
    // Only the base colour is changed, and it is taken from the desktop's palette both ways, so
    // clearing the mark does not need the earlier colour.
    QPalette colours = palette();
    const QPalette desktop = QApplication::palette();
    colours.setColor(QPalette::Base,
                     notFound ? NotFoundBackground(desktop) : desktop.color(QPalette::Base));
    setPalette(colours);
}

}  // namespace ecr::ui
