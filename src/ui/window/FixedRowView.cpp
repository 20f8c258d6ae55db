#include "ui/window/FixedRowView.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ui/window/AccessibleRowList.h"

namespace ecr::ui {
namespace {

// Room left on either side of an int for the rows' heights and the mouse's moves added to a
// position held to an int.
constexpr qint64 kPositionRoom = 1 << 20;
constexpr qint64 kFarthestPosition = std::numeric_limits<int>::max() - kPositionRoom;

int HeldToInt(qint64 position) {
    return static_cast<int>(std::clamp(position, -kFarthestPosition, kFarthestPosition));
}

// `y` / `height`, rounded down for a negative `y` too.
qint64 RowsIn(qint64 y, int height) {
    return y >= 0 ? y / height : -((-y + height - 1) / height);
}

}  // namespace

FixedRowView::FixedRowView(QWidget* parent)
    : QAbstractItemView(parent),
      header_(new QHeaderView(Qt::Horizontal, this)),
      rowHeight_(QFontMetrics(font()).height() + 2) {
    static const bool accessible = [] {
        QAccessible::installFactory(&AccessibleRowList::ForObject);
        return true;
    }();
    static_cast<void>(accessible);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    header_->setSectionsClickable(true);
    header_->setHighlightSections(true);
    connect(header_, &QHeaderView::sectionResized, this, &FixedRowView::LayOutRows);
    connect(header_, &QHeaderView::sectionCountChanged, this, &FixedRowView::LayOutRows);
    connect(header_, &QHeaderView::geometriesChanged, this, &FixedRowView::updateGeometries);
}

FixedRowView::~FixedRowView() {
    disconnect(header_, nullptr, this, nullptr);
    if (model() != nullptr) {
        disconnect(model(), nullptr, this, nullptr);
    }
}

void FixedRowView::setModel(QAbstractItemModel* newModel) {
    if (newModel == model()) {
        return;
    }
    if (model() != nullptr) {
        disconnect(model(), nullptr, this, nullptr);
    }
    QAbstractItemView::setModel(newModel);
    header_->setModel(newModel);
    if (newModel != nullptr) {
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &FixedRowView::LayOutRows);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &FixedRowView::LayOutRows);
        connect(newModel, &QAbstractItemModel::modelReset, this, &FixedRowView::LayOutRows);
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &FixedRowView::LayOutRows);
    }
}

int FixedRowView::RowCount() const {
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int FixedRowView::ColumnCount() const {
    return header_->count();
}

int FixedRowView::columnWidth(int column) const {
    return header_->sectionSize(column);
}

void FixedRowView::setColumnWidth(int column, int width) {
    header_->resizeSection(column, width);
}

int FixedRowView::columnAt(int x) const {
    return header_->logicalIndexAt(x);
}

int FixedRowView::rowHeight(int /*row*/) const {
    return rowHeight_;
}

void FixedRowView::SetRowHeight(int height) {
    if (height > 0 && height != rowHeight_) {
        rowHeight_ = height;
        LayOutRows();
    }
}

int FixedRowView::FirstShownRow() const {
    return verticalScrollBar()->value();
}

int FixedRowView::ShiftAt(int firstShown) const {
    const int last = verticalScrollBar()->maximum();
    return last > 0 && firstShown == last ? viewport()->height() - RowsInViewport() * rowHeight_
                                          : 0;
}

qint64 FixedRowView::RowY(int row) const {
    return (static_cast<qint64>(row) - FirstShownRow()) * rowHeight_ + ShiftAt(FirstShownRow());
}

qint64 FixedRowView::RowNumberAt(int y) const {
    return FirstShownRow() + RowsIn(static_cast<qint64>(y) - ShiftAt(FirstShownRow()), rowHeight_);
}

int FixedRowView::rowAt(int y) const {
    const qint64 row = RowNumberAt(y);
    return row >= 0 && row < RowCount() ? static_cast<int>(row) : -1;
}

int FixedRowView::RowTop(int row) const {
    return HeldToInt(RowY(row));
}

int FixedRowView::RowsInViewport() const {
    return std::max(1, viewport()->height() / rowHeight_);
}

void FixedRowView::setShowGrid(bool show) {
    if (show != showGrid_) {
        showGrid_ = show;
        viewport()->update();
    }
}

void FixedRowView::selectRow(int row) {
    if (row < 0 || row >= RowCount() || ColumnCount() == 0) {
        return;
    }
    const QModelIndex index = model()->index(row, std::max(0, columnAt(0)), rootIndex());
    QItemSelectionModel::SelectionFlags command = selectionCommand(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (!command.testFlag(QItemSelectionModel::Current) || rowAnchor_ >= RowCount()) {
        rowAnchor_ = row;
    }
    if (command.testFlag(QItemSelectionModel::Toggle)) {
        command &= ~QItemSelectionModel::Toggle;
        command |= selectionModel()->isRowSelected(row, rootIndex()) ? QItemSelectionModel::Deselect
                                                                     : QItemSelectionModel::Select;
    }
    const QModelIndex first = model()->index(std::min(rowAnchor_, row), 0, rootIndex());
    const QModelIndex last =
        model()->index(std::max(rowAnchor_, row), ColumnCount() - 1, rootIndex());
    selectionModel()->select(QItemSelection(first, last), command);
}

QRect FixedRowView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) {
        return {};
    }
    const int grid = showGrid_ ? 1 : 0;
    return {header_->sectionViewportPosition(index.column()), RowTop(index.row()),
            columnWidth(index.column()) - grid, rowHeight_ - grid};
}

QModelIndex FixedRowView::indexAt(const QPoint& point) const {
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    if (row < 0 || column < 0) {
        return {};
    }
    return model()->index(row, column, rootIndex());
}

void FixedRowView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) {
        return;
    }
    executeDelayedItemsLayout();
    // The rows, or columns, that fit in `room` pixels above or left of one of `size`.
    const auto fittingBefore = [](int room, int size) {
        return room >= size ? room / size - 1 : 0;
    };

    // Across: a column at a time, as the scroll bar counts them.
    const int viewportWidth = viewport()->width();
    const int left = header_->sectionPosition(index.column()) - header_->offset();
    const int width = columnWidth(index.column());
    const bool beyondLeft = left < 0;
    const bool beyondRight = left + width > viewportWidth;
    int firstColumn = header_->visualIndex(index.column());
    if (hint == PositionAtCenter || beyondRight) {
        const int room = hint == PositionAtCenter ? viewportWidth / 2 : viewportWidth;
        for (int x = width; firstColumn > 0; --firstColumn) {
            x += columnWidth(header_->logicalIndex(firstColumn - 1));
            if (x > room) {
                break;
            }
        }
    }
    if (beyondLeft || beyondRight || hint == PositionAtCenter) {
        horizontalScrollBar()->setValue(firstColumn);
    }

    // Down: a row at a time.
    const int viewportHeight = viewport()->height();
    const int row = index.row();
    const qint64 top = RowY(row);
    if (hint == EnsureVisible) {
        if (top < 0 || rowHeight_ > viewportHeight) {
            hint = PositionAtTop;
        } else if (top + rowHeight_ > viewportHeight) {
            hint = PositionAtBottom;
        }
    }
    int firstRow = row;
    if (hint == PositionAtCenter || hint == PositionAtBottom) {
        const int room = hint == PositionAtCenter ? viewportHeight / 2 : viewportHeight;
        firstRow = row - std::min(row, fittingBefore(room, rowHeight_));
    }
    if (hint != EnsureVisible) {
        verticalScrollBar()->setValue(firstRow);
    }
    update(index);
}

QModelIndex FixedRowView::moveCursor(CursorAction action, Qt::KeyboardModifiers /*modifiers*/) {
    const int rows = RowCount();
    const int columns = ColumnCount();
    if (rows == 0 || columns == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model()->index(0, 0, rootIndex());
    }
    qint64 row = current.row();
    int column = current.column();
    const int viewportHeight = viewport()->height();
    switch (action) {
        case MoveUp:
            --row;
            break;
        case MoveDown:
            ++row;
            break;
        case MoveLeft:
        case MovePrevious:
            column = std::max(0, column - 1);
            break;
        case MoveRight:
        case MoveNext:
            column = std::min(columns - 1, column + 1);
            break;
        // A list of rows goes to its ends, with Ctrl or without.
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        // A page on from the current row: the row a viewport's height above its bottom, or
        // below its top.
        case MovePageUp:
            row += RowsIn(rowHeight_ - 1 - viewportHeight, rowHeight_);
            break;
        case MovePageDown:
            row += RowsIn(viewportHeight, rowHeight_);
            break;
    }
    row = std::clamp<qint64>(row, 0, rows - 1);
    return model()->index(static_cast<int>(row), column, rootIndex());
}

int FixedRowView::horizontalOffset() const {
    return header_->offset();
}

int FixedRowView::verticalOffset() const {
    return HeldToInt(static_cast<qint64>(FirstShownRow()) * rowHeight_ - ShiftAt(FirstShownRow()));
}

bool FixedRowView::isIndexHidden(const QModelIndex& /*index*/) const {
    return false;
}

void FixedRowView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QModelIndex first =
        indexAt({std::min(rect.left(), rect.right()), std::min(rect.top(), rect.bottom())});
    const QModelIndex last =
        indexAt({std::max(rect.left(), rect.right()), std::max(rect.top(), rect.bottom())});
    if (selectionModel() == nullptr || !first.isValid() || !last.isValid()) {
        return;
    }
    selectionModel()->select(QItemSelection(first, last), command);
}

QRegion FixedRowView::visualRegionForSelection(const QItemSelection& selection) const {
    const QRect shown = viewport()->rect();
    const int grid = showGrid_ ? 1 : 0;
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) {
            continue;
        }
        // Held to just beyond the viewport, however far off the range reaches.
        const int top = std::max(RowTop(range.top()), shown.top() - 1);
        const int bottom =
            std::min(RowTop(range.bottom()) + rowHeight_, shown.bottom() + rowHeight_);
        const int left = header_->sectionViewportPosition(range.left());
        const int right =
            header_->sectionViewportPosition(range.right()) + columnWidth(range.right());
        const QRect rect(QPoint(left, top), QPoint(right - 1 - grid, bottom - 1 - grid));
        if (shown.intersects(rect)) {
            region += rect;
        }
    }
    return region;
}

void FixedRowView::initViewItemOption(QStyleOptionViewItem* option) const {
    QAbstractItemView::initViewItemOption(option);
    option->showDecorationSelected = true;
}

void FixedRowView::LayOutRows() {
    updateGeometries();
    viewport()->update();
}

void FixedRowView::FitHeader() {
    int height = 0;
    if (!header_->isHidden()) {
        height = std::clamp(header_->sizeHint().height(), header_->minimumHeight(),
                            std::max(header_->minimumHeight(), header_->maximumHeight()));
    }
    setViewportMargins(0, height, 0, 0);
    const QRect shown = viewport()->geometry();
    header_->setGeometry(shown.left(), shown.top() - height, shown.width(), height);
    if (header_->isHidden()) {
        QMetaObject::invokeMethod(header_, "updateGeometries");
    }
}

void FixedRowView::updateGeometries() {
    if (layingOut_) {
        return;
    }
    layingOut_ = true;
    FitHeader();

    // The room the rows have: all the view's where every row and column fits without scroll
    // bars.
    QSize room = viewport()->size();
    const QSize most = maximumViewportSize();
    const int rows = RowCount();
    if (most.width() >= header_->length() &&
        most.height() >= static_cast<qint64>(rows) * rowHeight_) {
        room = most;
    }

    const int columns = ColumnCount();
    int columnsInRoom = 0;
    for (int width = 0, visual = columns - 1; visual >= 0; --visual) {
        width += header_->sectionSize(header_->logicalIndex(visual));
        if (width > room.width()) {
            break;
        }
        ++columnsInRoom;
    }
    columnsInRoom = std::max(columnsInRoom, 1);
    horizontalScrollBar()->setRange(0, std::max(0, columns - columnsInRoom));
    horizontalScrollBar()->setPageStep(columnsInRoom);
    horizontalScrollBar()->setSingleStep(1);
    if (columnsInRoom >= columns) {
        header_->setOffset(0);
    }

    const int rowsInRoom = std::max(1, room.height() / rowHeight_);
    verticalScrollBar()->setRange(0, std::max(0, rows - rowsInRoom));
    verticalScrollBar()->setPageStep(rowsInRoom);
    verticalScrollBar()->setSingleStep(1);

    header_->setOffsetToSectionPosition(horizontalScrollBar()->value());
    layingOut_ = false;
    QAbstractItemView::updateGeometries();
}

void FixedRowView::scrollContentsBy(int dx, int dy) {
    int dxPixels = 0;
    if (dx != 0) {
        const int before = header_->offset();
        header_->setOffsetToSectionPosition(horizontalScrollBar()->value());
        dxPixels = before - header_->offset();
    }
    int dyPixels = 0;
    if (dy != 0) {
        // A jump of more than a screen repaints it; a shorter one moves what is there.
        if (std::abs(static_cast<qint64>(dy)) <= RowsInViewport() + 1) {
            const int shown = FirstShownRow();
            dyPixels = dy * rowHeight_ + ShiftAt(shown) - ShiftAt(shown + dy);
        } else {
            viewport()->update();
        }
    }
    QAbstractItemView::scrollContentsBy(dxPixels, dyPixels);
}

void FixedRowView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }
}

bool FixedRowView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
            hover_ = QPersistentModelIndex();
            break;
        default:
            break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void FixedRowView::PaintCell(QPainter& painter, QStyleOptionViewItem option,
                             const QModelIndex& index) const {
    if (selectionModel() != nullptr && selectionModel()->isSelected(index)) {
        option.state |= QStyle::State_Selected;
    }
    if (index == hover_) {
        option.state |= QStyle::State_MouseOver;
    }
    if (option.state.testFlag(QStyle::State_Enabled)) {
        const bool enabled = model()->flags(index).testFlag(Qt::ItemIsEnabled);
        option.state.setFlag(QStyle::State_Enabled, enabled);
        option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (index == currentIndex() && (hasFocus() || viewport()->hasFocus())) {
        option.state |= QStyle::State_HasFocus;
    }
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
}

void FixedRowView::paintEvent(QPaintEvent* event) {
    const int rows = RowCount();
    const int columns = ColumnCount();
    if (rows == 0 || columns == 0 || itemDelegate() == nullptr) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int grid = showGrid_ ? 1 : 0;

    // Only where there are cells: left of the last column's right edge, above the last row's
    // bottom.
    QRect dirty = event->rect();
    dirty.setRight(std::min(dirty.right(), header_->length() - header_->offset() - 1));
    dirty.setBottom(std::min(dirty.bottom(), RowTop(rows - 1) + rowHeight_ - 1));
    if (dirty.isEmpty()) {
        return;
    }
    const int firstRow =
        static_cast<int>(std::clamp<qint64>(RowNumberAt(dirty.top()), 0, rows - 1));
    const int lastRow =
        static_cast<int>(std::clamp<qint64>(RowNumberAt(dirty.bottom()), 0, rows - 1));
    int firstColumn = header_->visualIndexAt(dirty.left());
    int lastColumn = header_->visualIndexAt(dirty.right());
    firstColumn = firstColumn < 0 ? 0 : firstColumn;
    lastColumn = lastColumn < 0 ? columns - 1 : lastColumn;

    for (int row = firstRow; row <= lastRow; ++row) {
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
        }
        for (int visual = firstColumn; visual <= lastColumn; ++visual) {
            const int column = header_->logicalIndex(visual);
            option.rect = QRect(header_->sectionViewportPosition(column), RowTop(row),
                                columnWidth(column) - grid, rowHeight_ - grid);
            PaintCell(painter, option, model()->index(row, column, rootIndex()));
        }
    }
    if (showGrid_) {
        const auto colour =
            static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
        painter.setPen(QPen(QColor(colour), 0, Qt::SolidLine));
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = RowTop(row) + rowHeight_ - grid;
            painter.drawLine(dirty.left(), y, dirty.right(), y);
        }
        for (int visual = firstColumn; visual <= lastColumn; ++visual) {
            const int column = header_->logicalIndex(visual);
            const int x = header_->sectionViewportPosition(column) + columnWidth(column) - grid;
            painter.drawLine(x, dirty.top(), x, dirty.bottom());
        }
    }
}

}  // namespace ecr::ui
