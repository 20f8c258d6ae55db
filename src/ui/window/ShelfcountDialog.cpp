#include "ui/window/ShelfcountDialog.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>

#include "ui/window/HeadingArrowDelegate.h"
#include "viewer/ProgramMenuTexts.h"

namespace ecr::ui {
namespace {

struct SortCommand {
    ProgramMenuText text;
    std::optional<StockOrder> order;
};

constexpr SortCommand kSortCommands[] = {
    {ProgramMenuText::RegistersOrder, std::nullopt},
    {ProgramMenuText::CodeUp, StockOrder{StockColumn::Code, false}},
    {ProgramMenuText::CodeDown, StockOrder{StockColumn::Code, true}},
    {ProgramMenuText::DescriptorUp, StockOrder{StockColumn::Descriptor, false}},
    {ProgramMenuText::DescriptorDown, StockOrder{StockColumn::Descriptor, true}},
    {ProgramMenuText::CountUp, StockOrder{StockColumn::Count, false}},
    {ProgramMenuText::CountDown, StockOrder{StockColumn::Count, true}},
};

bool SameOrder(const std::optional<StockOrder>& a, const std::optional<StockOrder>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->column == b->column && a->descending == b->descending));
}

}  // namespace

ShelfcountDialog::ShelfcountDialog(WindowServices services)
    : AssociatedReportDialog(Program::Shelfcount, std::move(services)) {
    ReportListCtrl& list = List();
    list.SetLineDelegate(new HeadingArrowDelegate(
        list.TextColumn(),
        [this](const QModelIndex& index) -> std::optional<HeadingArrow> {
            if (!order_ || !IsHeading(index)) {
                return std::nullopt;
            }
            const std::string_view heading =
                List().Model().Lines().Text(List().Model().StoreRow(index.row()));
            return HeadingArrow{StockColumnWordEnd(heading, order_->column), order_->descending};
        },
        &list));
    list.viewport()->setMouseTracking(true);  // the pointing hand over the heading
    list.viewport()->installEventFilter(this);
}

bool ShelfcountDialog::IsHeading(const QModelIndex& index) const {
    const ReportListModel& model = List().Model();
    return index.isValid() && StockHeadingRow(model.Lines()) == model.StoreRow(index.row());
}

bool ShelfcountDialog::ReadFolderOptions() {
    ReportSettings settings = Settings();
    const bool found = stock::ReadStockStartFiles(settings, report_.State());
    Display().SetHasDescriptor(settings.hasDescriptor, settings.hasDescriptorChosen);
    return found;
}

void ShelfcountDialog::ReadReportFolderOptions() {
    ReportSettings settings = Settings();
    stock::ReadReportFolderFiles(settings, report_.State());
    Display().SetHasDescriptor(settings.hasDescriptor, settings.hasDescriptorChosen);
}

bool ShelfcountDialog::SortAtClick(const QPoint& position) {
    const ReportListCtrl& list = List();
    const QModelIndex index = list.indexAt(position);
    if (!IsHeading(index)) {
        return false;
    }
    // The list's font gives every character one width; the text starts after the cell's margin.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int width = QFontMetrics(list.font()).horizontalAdvance(QLatin1Char('0'));
    const int character = (position.x() - list.visualRect(index).left() - margin) / width;
    const StockColumn column = StockColumnAt(character);
    const bool down = order_ && order_->column == column && !order_->descending;
    SortBy(StockOrder{column, down});
    return true;
}

void ShelfcountDialog::SortBy(std::optional<StockOrder> order) {
    order_ = order;
    List().Model().SetOrdering(order ? RowOrdering([order = *order](const LineStore& lines) {
        return StockRowsInOrder(lines, order);
    })
                                     : RowOrdering());
    List().viewport()->update();  // the heading's arrow
}

void ShelfcountDialog::AddContextCommands(QMenu& menu) {
    QMenu* sort = menu.addMenu(CommandText(ProgramMenuText::Sort));
    auto* group = new QActionGroup(sort);
    for (const SortCommand& command : kSortCommands) {
        QAction* action = sort->addAction(CommandText(command.text));
        action->setCheckable(true);
        action->setChecked(SameOrder(command.order, order_));
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, order = command.order] { SortBy(order); });
    }
    QAction* asShown = menu.addAction(CommandText(ProgramMenuText::PrintAsShown));
    asShown->setCheckable(true);
    asShown->setChecked(printAsShown_);
    connect(asShown, &QAction::toggled, this, &ShelfcountDialog::SetPrintAsShown);
    menu.addSeparator();
}

bool ShelfcountDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List().viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            SortAtClick(click->position().toPoint());
        }
    }
    if (watched == List().viewport() && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (IsHeading(List().indexAt(at))) {
            List().viewport()->setCursor(Qt::PointingHandCursor);
        } else {
            List().viewport()->unsetCursor();
        }
    }
    return AssociatedReportDialog::eventFilter(watched, event);
}

}  // namespace ecr::ui
