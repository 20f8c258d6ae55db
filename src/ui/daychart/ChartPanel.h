#pragma once
// The chart tab of the day window: the day's chart drawing (chartfile/DayChartDrawing.h), painted
// as large as the tab allows in the shape of the chart files, on the chart's own background.
#include <QWidget>

#include "chartfile/ChartDrawing.h"

namespace ecr::daychart {

class ChartPanel final : public QWidget {
  public:
    explicit ChartPanel(QWidget* parent);

    void SetDrawing(chartfile::ChartDrawing drawing);
    const chartfile::ChartDrawing& Drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    chartfile::ChartDrawing drawing_;
};

}  // namespace ecr::daychart
