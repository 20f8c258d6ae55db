#include "ui/window/ReportListCtrl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

namespace ecr::ui {
namespace {

constexpr int kScrollBarRoom = 18;
constexpr int kNumberColumnWidth = 30;
constexpr int kNumberedTextRoom = 15;  // beside the number column
// The widest number that the number column's least width shows whole.
constexpr auto kNumbersInLeastWidth = "999";

}  // namespace

ReportListCtrl::ReportListCtrl(Style style, QWidget* parent)
    : FixedRowView(parent),
      style_(style),
      model_(new ReportListModel(style == Style::Numbered ? 2 : 1, this)),
      lineDelegate_(new MatchHighlightDelegate(TextColumn(), this)) {
    setModel(model_);
    setItemDelegate(lineDelegate_);
    model_->SetRowColours(OddRowColours(palette()), EvenRowColours(palette()));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leads on to the window's next control; the arrow keys move in the list.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click selects one row; Shift and Ctrl add rows to copy.
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    SetRowHeight(QFontMetrics(font()).height() + 2);

    QHeaderView* columns = horizontalHeader();
    columns->setVisible(style == Style::Numbered);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(columns, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column == 0 && IsNumbered() && !fitting_) {
            widenedNumberWidth_ = width;
            FitTextColumn();
        }
    });
    const auto refit = [this] {
        if (columnsSetUp_ && IsNumbered()) {
            FitNumberColumn();
            FitTextColumn();
        }
    };
    connect(model_, &QAbstractItemModel::modelReset, this, refit);
    // A list over a file grows while it is indexed.
    connect(model_, &QAbstractItemModel::rowsInserted, this, refit);
}

int ReportListCtrl::ClientWidth() const {
    return width() - 2 * frameWidth();
}

void ReportListCtrl::SetUpColumns() {
    columnsSetUp_ = true;
    SetRowHeight(QFontMetrics(font()).height() + 2);
    if (IsNumbered()) {
        setShowGrid(true);
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
        FitNumberColumn();
    }
    FitTextColumn();
}

void ReportListCtrl::FitNumberColumn() {
    const QFontMetrics metrics(font());
    // The numbers grow down the list, filtered or not: the last row shown has the widest.
    const int rows = model_->rowCount();
    const QString last =
        rows > 0 ? model_->data(model_->index(rows - 1, 0), Qt::DisplayRole).toString() : QString();
    const int needed = kNumberColumnWidth + metrics.horizontalAdvance(last) -
                       metrics.horizontalAdvance(QString::fromLatin1(kNumbersInLeastWidth));
    fitting_ = true;
    setColumnWidth(0, std::max({kNumberColumnWidth, needed, widenedNumberWidth_}));
    fitting_ = false;
}

void ReportListCtrl::FitTextColumn() {
    fitting_ = true;
    if (IsNumbered()) {
        setColumnWidth(1, ClientWidth() - columnWidth(0) - kNumberedTextRoom);
    } else {
        setColumnWidth(0, ClientWidth() - kScrollBarRoom);
    }
    fitting_ = false;
}

void ReportListCtrl::resizeEvent(QResizeEvent* event) {
    FixedRowView::resizeEvent(event);
    if (columnsSetUp_) {
        FitTextColumn();
    }
}

void ReportListCtrl::SetLineDelegate(MatchHighlightDelegate* delegate) {
    delegate->setParent(this);
    delegate->SetMatch(lineDelegate_->Match());
    setItemDelegate(delegate);
    delete lineDelegate_;
    lineDelegate_ = delegate;
}

void ReportListCtrl::MarkMatches(const QString& text) {
    if (text != lineDelegate_->Match()) {
        lineDelegate_->SetMatch(text);
        viewport()->update();
    }
}

void ReportListCtrl::SelectFirstRow() {
    if (model_->rowCount() > 0) {
        selectRow(0);
    }
}

void ReportListCtrl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        model_->SetRowColours(OddRowColours(palette()), EvenRowColours(palette()));
    }
    FixedRowView::changeEvent(event);
}

void ReportListCtrl::ShowRowAtTop(int row) {
    selectRow(row);
    scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

int ReportListCtrl::TopRow() const {
    return rowAt(0);
}

}  // namespace ecr::ui
