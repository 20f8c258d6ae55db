#pragma once
// The report list's model: the lines a report wrote, kept as Windows-1252 bytes in a LineStore and
// turned into screen text only for the rows the view paints. Odd rows have colours of their own,
// light grey with black text until the view gives others.
#include <QAbstractTableModel>
#include <functional>
#include <limits>

#include "output/LineStore.h"
#include "ui/PaletteColours.h"

namespace ecr::ui {

class ReportListModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // One column without header, or two: "#" and an empty header.
    explicit ReportListModel(int columns, QObject* parent = nullptr);

    const LineStore& Lines() const { return lines_; }

    // A whole load into the lines: the view is told once at the end, not once per line.
    void Load(const std::function<void(LineStore&)>& load);
    void Clear();
    // The lines taken out for a load that runs with the window's events going on, which gives
    // them back through Load; the list shows none meanwhile.
    LineStore TakeLines();

    // The most the list keeps: as many rows as its row count reaches, in the memory a LineStore
    // takes by default with the view's share of each row counted in.
    const LineLimits& Limits() const { return limits_; }
    void SetLimits(const LineLimits& limits) { limits_ = limits; }

    void SetOddRowColours(const RowColours& colours);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    LineStore lines_;
    LineLimits limits_;
    RowColours oddRows_{QColor(220, 220, 220), QColor(Qt::black)};
};

}  // namespace ecr::ui
