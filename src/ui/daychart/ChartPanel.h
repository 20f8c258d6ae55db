#pragma once
// The chart tab of the day window: the day's chart drawing (chartfile/DayChartDrawing.h), painted
// as large as the tab allows in the shape of the chart files, on the chart's own background.
// Where the pointer rests on a part the drawing names, its text shows as a tool tip.
#include <QWidget>
#include <optional>

#include "chartfile/ChartDrawing.h"

namespace ecr::daychart {

class ChartPanel final : public QWidget {
  public:
    explicit ChartPanel(QWidget* parent);

    void SetDrawing(chartfile::ChartDrawing drawing);
    const chartfile::ChartDrawing& Drawing() const { return drawing_; }

    // The hover text of the drawing under `position` (the panel's) and the part of the panel it
    // names; nothing where it names none.
    struct Hover {
        QString text;
        QRect area;
    };
    std::optional<Hover> HoverAt(const QPoint& position) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the drawing lies in the panel.
    QRectF DrawingArea() const;

    chartfile::ChartDrawing drawing_;
};

}  // namespace ecr::daychart
