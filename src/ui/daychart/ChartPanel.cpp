#include "ui/daychart/ChartPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "chartfile/DayChartDrawing.h"
#include "ui/daychart/PaintedChart.h"
#include "ui/window/QtText.h"

namespace ecr::daychart {

ChartPanel::ChartPanel(QWidget* parent)
    : QWidget(parent),
      drawing_{chartfile::kChartFileWidth, chartfile::kChartFileHeight, {255, 255, 255}, {}, {}} {}

void ChartPanel::SetDrawing(chartfile::ChartDrawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

QRectF ChartPanel::DrawingArea() const {
    const double scale = std::min(width() / static_cast<double>(drawing_.width),
                                  height() / static_cast<double>(drawing_.height));
    const QSizeF size(drawing_.width * scale, drawing_.height * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

std::optional<ChartPanel::Hover> ChartPanel::HoverAt(const QPoint& position) const {
    const QRectF area = DrawingArea();
    if (area.isEmpty()) {
        return std::nullopt;
    }
    const double scale = area.width() / drawing_.width;
    const QPointF at = (QPointF(position) - area.topLeft()) / scale;
    for (const chartfile::HoverText& hover : drawing_.hovers) {
        const QRectF part(hover.x, hover.y, hover.width, hover.height);
        if (part.contains(at)) {
            const QRectF shown(area.topLeft() + part.topLeft() * scale, part.size() * scale);
            return Hover{ui::FromCp1252(hover.text), shown.toAlignedRect()};
        }
    }
    return std::nullopt;
}

bool ChartPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<Hover> hover = HoverAt(help->pos())) {
        // Shown while the pointer stays over the part, then gone.
        QToolTip::showText(help->globalPos(), hover->text, this, hover->area);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const chartfile::Colour b = drawing_.background;
    painter.fillRect(rect(), QColor(b.red, b.green, b.blue));
    PaintDrawing(drawing_, Lettering::Dots, painter, DrawingArea());
}

}  // namespace ecr::daychart
