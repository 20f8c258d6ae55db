#include "ui/ReportListCtrl.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace ecr::ui {
namespace {

constexpr int kScrollBarRoom = 18;
constexpr int kNumberColumnWidth = 30;
constexpr int kNumberedTextRoom = 45;

}  // namespace

ReportListCtrl::ReportListCtrl(Style style, QWidget* parent)
    : QTableView(parent),
      style_(style),
      model_(new ReportListModel(style == Style::Numbered ? 2 : 1, this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click selects one row; Shift and Ctrl add rows to copy.
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(QFontMetrics(font()).height() + 2);

    QHeaderView* columns = horizontalHeader();
    columns->setVisible(style == Style::Numbered);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int ReportListCtrl::ClientWidth() const {
    // Measured from the whole widget, not the viewport, so a scroll bar that comes or goes does
    // not change the columns.
    return width() - 2 * frameWidth();
}

void ReportListCtrl::SetUpColumns() {
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 2);
    if (style_ == Style::Plain) {
        setColumnWidth(0, ClientWidth() - kScrollBarRoom);
        return;
    }
    setShowGrid(true);
    setColumnWidth(0, kNumberColumnWidth);
    setColumnWidth(1, ClientWidth() - kNumberedTextRoom);
}

void ReportListCtrl::SelectFirstRow() {
    if (model_->rowCount() > 0) {
        selectRow(0);
    }
}

}  // namespace ecr::ui
