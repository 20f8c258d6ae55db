#include "ui/daychart/PaintedChart.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include "chartfile/BitmapFont.h"
#include "chartfile/LabelBox.h"
#include "chartfile/LabelDots.h"
#include "platform/Cp1252.h"

namespace ecr::daychart {
namespace {

QColor ToQColor(chartfile::Colour c) {
    return QColor(c.red, c.green, c.blue);
}

QRectF ToQRect(const chartfile::FilledRect& r) {
    return QRectF(r.x, r.y, r.width, r.height).normalized();
}

void Paint(QPainter& painter, Lettering, const chartfile::FilledRect& r) {
    painter.fillRect(ToQRect(r), ToQColor(r.colour));
}

void Paint(QPainter& painter, Lettering, const chartfile::Line& l) {
    QPen pen(ToQColor(l.colour), l.width);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y));
}

// The text stretched to the length the bitmap face gives it, its middle on the anchor's.
void PaintText(QPainter& painter, const chartfile::Label& l) {
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(chartfile::kCellHeight * l.scale);
    const QString text = QString::fromStdString(Cp1252ToUtf8(l.text));
    const QFontMetricsF metrics(font);
    const double length = static_cast<double>(l.text.size()) * chartfile::kCellWidth * l.scale;
    const double advance = metrics.horizontalAdvance(text);
    const double start = chartfile::StartFromAnchor(l.anchor, length);
    painter.save();
    painter.translate(l.at.x, l.at.y);
    if (l.upright) {
        painter.rotate(-90);
    }
    painter.translate(start, 0);
    if (advance > 0) {
        painter.scale(length / advance, 1);
    }
    painter.setFont(font);
    painter.setPen(ToQColor(l.colour));
    painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2), text);
    painter.restore();
}

void Paint(QPainter& painter, Lettering lettering, const chartfile::Label& l) {
    if (lettering == Lettering::Text) {
        PaintText(painter, l);
        return;
    }
    const QColor colour = ToQColor(l.colour);
    for (const chartfile::FilledRect& dot : chartfile::LabelDots(l)) {
        painter.fillRect(ToQRect(dot), colour);
    }
}

}  // namespace

void PaintDrawing(const chartfile::ChartDrawing& drawing, Lettering lettering, QPainter& painter,
                  const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / drawing.width, target.height() / drawing.height);
    painter.fillRect(QRectF(0, 0, drawing.width, drawing.height), ToQColor(drawing.background));
    for (const chartfile::Shape& shape : drawing.shapes) {
        std::visit([&](const auto& s) { Paint(painter, lettering, s); }, shape);
    }
    painter.restore();
}

}  // namespace ecr::daychart
