#include "ui/window/AccessibleRowList.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPointer>

#include "ui/window/FixedRowView.h"

namespace ecr::ui {
namespace {

// One row of the list: its cells' texts, where it is on screen and whether it is selected.
class AccessibleRow final : public QAccessibleInterface {
  public:
    AccessibleRow(FixedRowView& view, int row) : view_(&view), row_(row) {}

    bool isValid() const override {
        return view_ != nullptr && view_->model() != nullptr &&
               row_ < view_->model()->rowCount(view_->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        const QAbstractItemModel& model = *view_->model();
        QStringList cells;
        for (int column = 0; column < model.columnCount(view_->rootIndex()); ++column) {
            cells << model.index(row_, column, view_->rootIndex()).data().toString();
        }
        return cells.join(QLatin1Char(' '));
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QAbstractItemModel& model = *view_->model();
        const int last = model.columnCount(view_->rootIndex()) - 1;
        const QRect cells = view_->visualRect(model.index(row_, 0, view_->rootIndex())) |
                            view_->visualRect(model.index(row_, last, view_->rootIndex()));
        return {view_->viewport()->mapToGlobal(cells.topLeft()), cells.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        state.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
        state.selected = view_->selectionModel()->isRowSelected(row_, view_->rootIndex());
        state.focused = view_->hasFocus() && view_->currentIndex().row() == row_;
        const QRect shown(view_->viewport()->mapToGlobal(QPoint(0, 0)), view_->viewport()->size());
        state.invisible = !shown.intersects(rect());
        return state;
    }

    int Row() const { return row_; }
    const FixedRowView* View() const { return view_.data(); }

  private:
    QPointer<FixedRowView> view_;
    int row_;
};

}  // namespace

AccessibleRowList::AccessibleRowList(FixedRowView& view)
    : QAccessibleWidget(&view, QAccessible::List) {}

AccessibleRowList::~AccessibleRowList() {
    for (const auto& [row, id] : rows_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* AccessibleRowList::ForObject(const QString& /*className*/, QObject* object) {
    auto* view = qobject_cast<FixedRowView*>(object);
    return view != nullptr ? new AccessibleRowList(*view) : nullptr;
}

FixedRowView& AccessibleRowList::View() const {
    return *static_cast<FixedRowView*>(widget());
}

int AccessibleRowList::childCount() const {
    const QAbstractItemModel* model = View().model();
    return model != nullptr ? model->rowCount(View().rootIndex()) : 0;
}

QAccessibleInterface* AccessibleRowList::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const auto known = rows_.find(index);
    if (known != rows_.end()) {
        return QAccessible::accessibleInterface(known->second);
    }
    auto* row = new AccessibleRow(View(), index);
    rows_.emplace(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int AccessibleRowList::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const AccessibleRow*>(child);
    return row != nullptr && row->View() == &View() ? row->Row() : -1;
}

QAccessibleInterface* AccessibleRowList::childAt(int x, int y) const {
    const int row = View().rowAt(View().viewport()->mapFromGlobal(QPoint(x, y)).y());
    return row >= 0 ? child(row) : nullptr;
}

QAccessibleInterface* AccessibleRowList::focusChild() const {
    const QModelIndex current = View().currentIndex();
    return View().hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

}  // namespace ecr::ui
