#include "ui/daychart/DayGridModel.h"

#include <QFont>
#include <algorithm>
#include <cstdlib>

#include "core/ReportTables.h"
#include "ui/window/QtText.h"

namespace ecr::ui {
namespace {

constexpr const char* kTotal = "TOTAL";

QString AmountText(grouptime::Hundredths amount) {
    return QString::number(grouptime::AsNumber(amount), 'f', 2);
}

// "1.50", or "3" for a whole count, as the report writes counts.
QString CountText(grouptime::Hundredths count) {
    return count % 100 == 0 ? QString::number(count / 100) : AmountText(count);
}

}  // namespace

DayGridModel::DayGridModel(const grouptime::DayFigures& day, int languageIndex, QObject* parent)
    : QAbstractTableModel(parent),
      amountWord_(FromCp1252(ColumnWords(languageIndex, ColumnWord::Amount))),
      countWord_(FromCp1252(ColumnWords(languageIndex, ColumnWord::Count))) {
    const std::vector<int> selling = day.SellingGroups();
    std::vector<int> columnOf(grouptime::kGroupCount, -1);
    for (std::size_t c = 0; c < selling.size(); ++c) {
        columnOf[static_cast<std::size_t>(selling[c])] = static_cast<int>(c);
        groups_ << FromCp1252(day.groupNames[static_cast<std::size_t>(selling[c])]);
    }
    groupTotals_.resize(selling.size());
    for (const grouptime::PeriodFigures& period : day.periods) {
        periods_ << FromCp1252(period.time);
        periodTotals_.push_back({period.count, period.amount});
        std::vector<std::optional<Figures>>& row = cells_.emplace_back(selling.size());
        for (const grouptime::GroupFigures& group : period.groups) {
            const int column = columnOf[static_cast<std::size_t>(group.group)];
            if (column < 0) {
                continue;
            }
            row[static_cast<std::size_t>(column)] = Figures{group.count, group.amount};
            Figures& groupTotal = groupTotals_[static_cast<std::size_t>(column)];
            groupTotal.count += group.count;
            groupTotal.amount += group.amount;
            largest_ = std::max(largest_, std::abs(group.amount));
        }
        total_.count += period.count;
        total_.amount += period.amount;
    }
    // The TOTAL line also sums the periods the report does not show.
    total_.count = day.totalCount.value_or(total_.count);
    total_.amount = day.totalAmount.value_or(total_.amount);
}

int DayGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(periods_.size()) + 1;
}

int DayGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(groups_.size()) + 1;
}

bool DayGridModel::IsTotal(const QModelIndex& index) const {
    return index.row() == periods_.size() || index.column() == groups_.size();
}

std::optional<DayGridModel::Figures> DayGridModel::At(const QModelIndex& index) const {
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const bool totalRow = index.row() == periods_.size();
    const bool totalColumn = index.column() == groups_.size();
    if (totalRow && totalColumn) {
        return total_;
    }
    if (totalRow) {
        return groupTotals_[column];
    }
    if (totalColumn) {
        return periodTotals_[row];
    }
    return cells_[row][column];
}

QVariant DayGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const std::optional<Figures> figures = At(index);
    switch (role) {
        case Qt::DisplayRole:
            return figures ? AmountText(figures->amount) : QString();
        case Qt::ToolTipRole:
            if (!figures) {
                return {};
            }
            return QStringLiteral("%1\n%2\n%3 %4\n%5 %6")
                .arg(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(),
                     headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString(), amountWord_,
                     AmountText(figures->amount), countWord_, CountText(figures->count));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            if (IsTotal(index)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case kIntensityRole:
            if (!figures || IsTotal(index) || largest_ == 0) {
                return {};
            }
            return static_cast<double>(std::abs(figures->amount)) / static_cast<double>(largest_);
        default:
            return {};
    }
}

QVariant DayGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    const QStringList& names = orientation == Qt::Horizontal ? groups_ : periods_;
    return section < names.size() ? names[section] : QString::fromLatin1(kTotal);
}

}  // namespace ecr::ui
