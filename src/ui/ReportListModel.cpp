#include "ui/ReportListModel.h"

#include <QColor>

#include "ui/QtText.h"

namespace ecr::ui {
namespace {

// The table view's vertical header keeps an item of its own for every row, hidden or not.
constexpr std::size_t kViewBytesPerRow = 8;

}  // namespace

// lines_ must stay declared before limits_, because its default byte limit is read while limits_
// is built.
ReportListModel::ReportListModel(int columns, QObject* parent)
    : QAbstractTableModel(parent),
      lines_(columns),
      limits_{static_cast<std::size_t>(std::numeric_limits<int>::max()), lines_.Limits().bytes,
              kViewBytesPerRow} {}

void ReportListModel::Load(const std::function<void(LineStore&)>& load) {
    beginResetModel();
    load(lines_);
    endResetModel();
}

void ReportListModel::Clear() {
    Load([](LineStore& lines) { lines.Clear(); });
}

LineStore ReportListModel::TakeLines() {
    beginResetModel();
    LineStore taken = std::move(lines_);
    lines_ = LineStore(taken.Columns());
    endResetModel();
    return taken;
}

void ReportListModel::SetOddRowColours(const RowColours& colours) {
    oddRows_ = colours;
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.Count());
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
            return FromCp1252(lines_.Text(static_cast<std::size_t>(index.row()), index.column()));
        case Qt::TextAlignmentRole:
            return lines_.Columns() == 2 && index.column() == 0
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return oddRow ? QVariant(oddRows_.background) : QVariant();
        case Qt::ForegroundRole:
            return oddRow ? QVariant(oddRows_.text) : QVariant();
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
