#pragma once
// A table of rows of one fixed height under a header of resizable columns, that keeps nothing for
// a row: where a row is on screen is worked out from its number (row = y / height), it scrolls a
// whole row at a time and its vertical scroll bar counts rows, so a list of hundreds of millions
// of rows scrolls as one of ten. (A row's position stays an int as Qt's views have it: one
// more than 2^31 pixels from the viewport is placed at that distance, so a Shift-selection
// from that far begins nearer.) It draws as a table view does: each cell by the item delegate
// over the style's row panel, grid lines below each row and right of each column where shown, a
// selected row whole, the current cell marked while the view has the focus. Assistive technology
// reads it as a list of its rows (AccessibleRowList.h).
#include <QAbstractItemView>
#include <QPersistentModelIndex>

class QHeaderView;

namespace ecr::ui {

class FixedRowView : public QAbstractItemView {
    Q_OBJECT

  public:
    explicit FixedRowView(QWidget* parent);
    // Hears no more from the header and the model, which may still speak while the widget
    // underneath goes.
    ~FixedRowView() override;

    void setModel(QAbstractItemModel* model) override;

    // The columns' header, above the rows where shown.
    QHeaderView* horizontalHeader() const { return header_; }
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    // The column at `x` in the viewport, -1 where there is none.
    int columnAt(int x) const;

    // Every row is this high; `row` is kept for a table view's callers.
    int rowHeight(int row = 0) const;
    void SetRowHeight(int height);
    // The row at `y` in the viewport, -1 where there is none.
    int rowAt(int y) const;
    // The first row shown, the vertical scroll bar's value.
    int FirstShownRow() const;

    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool show);

    // Makes `row` the current one, selected alone (or, with Shift or Ctrl held, as a click would
    // add it).
    void selectRow(int row);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Tells assistive technology of the row that has become the focus.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    int RowCount() const;
    int ColumnCount() const;
    // The rows wholly inside the viewport, at least one.
    int RowsInViewport() const;
    // How far below the viewport's top the first row shown starts while `firstShown` is: the
    // last row sits on the viewport's bottom edge while the list is scrolled to its end, so a
    // row above it shows in part.
    int ShiftAt(int firstShown) const;
    // The viewport's y of `row`'s top; RowTop holds it to what an int can say for rows far off.
    qint64 RowY(int row) const;
    int RowTop(int row) const;
    // The number of the row at `y`, which may lie outside the list.
    qint64 RowNumberAt(int y) const;
    void FitHeader();
    void LayOutRows();
    void PaintCell(QPainter& painter, QStyleOptionViewItem option, const QModelIndex& index) const;

    QHeaderView* header_;
    int rowHeight_;
    bool showGrid_ = true;
    bool layingOut_ = false;
    int rowAnchor_ = 0;  // where a Shift-selection of rows starts
    QPersistentModelIndex hover_;
};

}  // namespace ecr::ui
