#include "ui/window/ReportListModel.h"

#include <QColor>
#include <algorithm>

#include "ui/window/QtText.h"

namespace ecr::ui {
namespace {

// The view keeps nothing for a row (FixedRowView.h); an ordering, a filter and the find bar's
// matches an int each at most.
constexpr std::size_t kViewBytesPerRow = 3 * sizeof(int);

}  // namespace

ReportListModel::ReportListModel(int columns, QObject* parent)
    : QAbstractTableModel(parent),
      lines_(columns),
      limits_{static_cast<std::size_t>(std::numeric_limits<int>::max()), lines_.Limits().bytes,
              kViewBytesPerRow} {}

void ReportListModel::Load(const std::function<void(LineStore&)>& load) {
    Rearrange([&] {
        if (source_) {
            lines_ = LineStore(lines_.Columns());  // a store over a file takes no rows
            source_.reset();
        }
        load(lines_);
        order_ = ordering_ ? ordering_(lines_) : std::vector<int>();
    });
    emit RowsArranged();
}

void ReportListModel::Clear() {
    Load([](LineStore& lines) { lines.Clear(); });
}

LineStore ReportListModel::TakeLines() {
    LineStore taken(lines_.Columns());
    Rearrange([&] {
        source_.reset();
        taken = std::move(lines_);
        taken.Clear();
        lines_ = LineStore(taken.Columns());
        order_.clear();
    });
    emit RowsArranged();
    return taken;
}

void ReportListModel::ShowSource(std::shared_ptr<const LineSource> source) {
    Rearrange([&] {
        lines_ = LineStore::Over(source);
        order_.clear();
        source_ = std::move(source);
        sourceRows_ = source_->Count();
    });
}

void ReportListModel::Grow() {
    if (!source_) {
        return;
    }
    const std::size_t rows =
        std::min(source_->Count(), static_cast<std::size_t>(std::numeric_limits<int>::max()));
    if (rows <= sourceRows_) {
        return;
    }
    if (shown_) {
        sourceRows_ = rows;  // the filter's rows stay those shown until it is made again
        return;
    }
    beginInsertRows(QModelIndex(), static_cast<int>(sourceRows_), static_cast<int>(rows - 1));
    sourceRows_ = rows;
    endInsertRows();
}

void ReportListModel::EndGrowing() {
    Grow();
    emit RowsArranged();
}

void ReportListModel::SetOrdering(RowOrdering ordering) {
    ordering_ = std::move(ordering);
    Rearrange([this] { order_ = ordering_ ? ordering_(lines_) : std::vector<int>(); });
    emit RowsArranged();
}

void ReportListModel::ShowOnly(std::vector<int> arrangedRows) {
    Rearrange([&] { shown_ = std::move(arrangedRows); });
}

void ReportListModel::ShowAll() {
    if (shown_) {
        Rearrange([] {});
    }
}

void ReportListModel::Rearrange(const std::function<void()>& change) {
    beginResetModel();
    shown_.reset();
    change();
    endResetModel();
}

std::optional<int> ReportListModel::RowOfArranged(int arrangedRow) const {
    if (!shown_) {
        return arrangedRow;
    }
    const auto at = std::lower_bound(shown_->begin(), shown_->end(), arrangedRow);
    if (at == shown_->end() || *at != arrangedRow) {
        return std::nullopt;
    }
    return static_cast<int>(at - shown_->begin());
}

std::optional<int> ReportListModel::RowOfStoreRow(std::size_t storeRow) const {
    if (order_.empty()) {
        return RowOfArranged(static_cast<int>(storeRow));
    }
    const auto at = std::find(order_.begin(), order_.end(), static_cast<int>(storeRow));
    if (at == order_.end()) {
        return std::nullopt;
    }
    return RowOfArranged(static_cast<int>(at - order_.begin()));
}

void ReportListModel::SetRowColours(const RowColours& odd, const RowColours& even) {
    oddRows_ = odd;
    evenRows_ = even;
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return shown_ ? static_cast<int>(shown_->size()) : static_cast<int>(Count());
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lines_.Columns();
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const bool oddRow = index.row() % 2 == 1;
    switch (role) {
        case Qt::DisplayRole:
            return FromCp1252(lines_.Text(StoreRow(index.row()), index.column()));
        case Qt::TextAlignmentRole:
            return lines_.Columns() == 2 && index.column() == 0
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return oddRow ? oddRows_.background : evenRows_.background;
        case Qt::ForegroundRole:
            return oddRow ? oddRows_.text : evenRows_.text;
        default:
            return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    const bool numberColumn = section == 0 && lines_.Columns() == 2;
    if (role == Qt::TextAlignmentRole) {
        return numberColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return numberColumn ? QStringLiteral("#") : QString();
}

}  // namespace ecr::ui
