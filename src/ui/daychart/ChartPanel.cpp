#include "ui/daychart/ChartPanel.h"

#include <QPainter>
#include <algorithm>

#include "chartfile/DayChartDrawing.h"
#include "ui/daychart/PaintedChart.h"

namespace ecr::daychart {

ChartPanel::ChartPanel(QWidget* parent)
    : QWidget(parent),
      drawing_{chartfile::kChartFileWidth, chartfile::kChartFileHeight, {255, 255, 255}, {}} {}

void ChartPanel::SetDrawing(chartfile::ChartDrawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const chartfile::Colour b = drawing_.background;
    painter.fillRect(rect(), QColor(b.red, b.green, b.blue));
    const double scale = std::min(width() / static_cast<double>(drawing_.width),
                                  height() / static_cast<double>(drawing_.height));
    const QSizeF size(drawing_.width * scale, drawing_.height * scale);
    const QPointF corner((width() - size.width()) / 2, (height() - size.height()) / 2);
    PaintDrawing(drawing_, Lettering::Dots, painter, QRectF(corner, size));
}

}  // namespace ecr::daychart
