#pragma once
// Hourgrid's day as a grid: a row per period the report shows and a column per group that sells
// anything in it, each cell the group's amount in that period; a last row and a last column of
// totals. The period totals are the report's period lines, the corner its TOTAL line.
#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <vector>

#include "grouptime/DayFigures.h"

namespace ecr::ui {

class DayGridModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // A group cell's amount as a share of the largest amount of any group cell, 0 ... 1 (a
    // return counts by its size); nothing for an empty cell or a total.
    static constexpr int kIntensityRole = Qt::UserRole;

    DayGridModel(const grouptime::DayFigures& day, int languageIndex, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The amount with two decimals as its text; as its tool tip, the group, the period, the
    // amount and the count.
    QVariant data(const QModelIndex& index, int role) const override;
    // The period times down, the group descriptors across, "TOTAL" for the totals.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Figures {
        grouptime::Hundredths count = 0;
        grouptime::Hundredths amount = 0;
    };

    bool IsTotal(const QModelIndex& index) const;
    std::optional<Figures> At(const QModelIndex& index) const;

    QStringList periods_;
    QStringList groups_;
    QString amountWord_;
    QString countWord_;
    // [period][group column]; nothing where the report shows no line.
    std::vector<std::vector<std::optional<Figures>>> cells_;
    std::vector<Figures> periodTotals_;
    std::vector<Figures> groupTotals_;
    Figures total_;
    grouptime::Hundredths largest_ = 0;
};

}  // namespace ecr::ui
