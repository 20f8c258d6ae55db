#pragma once
// The report list's model: the lines a report wrote, kept as Windows-1252 bytes in a LineStore, or
// a list over a register file's bytes (LineSource.h) that grows while its file is indexed; either
// is turned into screen text only for the rows the view paints. Odd and even rows have colours of
// their own (PaletteColours.h): light grey and white with black text until the view gives others.
//
// The rows shown are the store's lines arranged by the window's ordering (the register's order
// while there is none) and, where the find bar filters, only some of those: the arranged rows it
// keeps, in their order. A row keeps its own texts, so a numbered list keeps its numbers.
#include <QAbstractTableModel>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "output/LineStore.h"
#include "ui/window/PaletteColours.h"

namespace ecr::ui {

// The store's rows in the order they are to be shown.
using RowOrdering = std::function<std::vector<int>(const LineStore&)>;

class ReportListModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // One column without header, or two: "#" and an empty header.
    explicit ReportListModel(int columns, QObject* parent = nullptr);

    const LineStore& Lines() const { return lines_; }
    // The rows of Lines() that the list shows: over a file, as many as it had when last told to
    // grow.
    std::size_t Count() const { return source_ ? sourceRows_ : lines_.Count(); }

    // A whole load into the lines: the view is told once at the end, not once per line. Where
    // they are a list over a file, the load starts from an empty store.
    void Load(const std::function<void(LineStore&)>& load);
    void Clear();
    // Shows a list over a file (LineStore::Over), with the rows it has now; an ordering does not
    // apply to it.
    void ShowSource(std::shared_ptr<const LineSource> source);
    // The rows the list over a file has gained since, shown at its end.
    void Grow();
    // The list over a file has all its rows: as after a load.
    void EndGrowing();
    // The lines taken out for a load that runs with the window's events going on, which gives
    // them back through Load; the list shows none meanwhile.
    LineStore TakeLines();

    // The most the list keeps: as many rows as its row count reaches, in the memory a LineStore
    // takes by default with the view's share of each row counted in.
    const LineLimits& Limits() const { return limits_; }
    void SetLimits(const LineLimits& limits) { limits_ = limits; }

    // Arranges the rows with `ordering`, now and after every load; an empty one gives the
    // register's order back. Any filter ends.
    void SetOrdering(RowOrdering ordering);
    bool IsOrdered() const { return !order_.empty(); }
    // Shows only these arranged rows (ascending), or all of them again.
    void ShowOnly(std::vector<int> arrangedRows);
    void ShowAll();
    bool IsFiltered() const { return shown_.has_value(); }

    // The arranged rows are the store's rows in the ordering's order, all of them.
    int ArrangedCount() const { return static_cast<int>(Count()); }
    std::size_t StoreRowOfArranged(int arrangedRow) const {
        return order_.empty()
                   ? static_cast<std::size_t>(arrangedRow)
                   : static_cast<std::size_t>(order_[static_cast<std::size_t>(arrangedRow)]);
    }
    int ArrangedRowOf(int row) const {
        return shown_ ? (*shown_)[static_cast<std::size_t>(row)] : row;
    }
    std::size_t StoreRow(int row) const { return StoreRowOfArranged(ArrangedRowOf(row)); }
    // The row that shows an arranged row, or nothing while the filter hides it.
    std::optional<int> RowOfArranged(int arrangedRow) const;
    // The row that shows a store row, or nothing while the filter hides it.
    std::optional<int> RowOfStoreRow(std::size_t storeRow) const;

    void SetRowColours(const RowColours& odd, const RowColours& even);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    // After a load or a new ordering: the arranged rows are others, a filter of them has ended.
    void RowsArranged();

  private:
    // Replaces what is shown as one reset of the view.
    void Rearrange(const std::function<void()>& change);

    LineStore lines_;
    std::shared_ptr<const LineSource> source_;  // what lines_ stands for, where it is a file's
    std::size_t sourceRows_ = 0;                // of source_, as the view knows them
    LineLimits limits_;
    RowOrdering ordering_;
    std::vector<int> order_;                 // arranged row -> store row; empty: the same
    std::optional<std::vector<int>> shown_;  // row -> arranged row, while filtered
    RowColours oddRows_{QColor(220, 220, 220), QColor(Qt::black)};
    RowColours evenRows_{QColor(Qt::white), QColor(Qt::black)};
};

}  // namespace ecr::ui
