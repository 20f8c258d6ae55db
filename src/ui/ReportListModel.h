#pragma once
// The report list's model: the lines a report wrote, kept as Windows-1252 bytes in a LineStore and
// turned into screen text only for the rows the view paints. Odd rows are light grey with black
// text.
#include <QAbstractTableModel>
#include <functional>

#include "output/LineStore.h"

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    LineStore lines_;
};

}  // namespace ecr::ui
