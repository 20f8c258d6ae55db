#pragma once
// A chart drawing painted through a QPainter, for the window and its print: the same rectangles
// and lines as the chart files, scaled to fill the target, and the labels either in the chart
// files' bitmap face, dot by dot as the PNG letters them, or as text in a fixed-pitch face of
// the same cell, as the SVG letters them and as a printed page keeps them.
#include <QPainter>
#include <QRectF>

#include "chartfile/ChartDrawing.h"

namespace ecr::daychart {

enum class Lettering { Dots, Text };

void PaintDrawing(const chartfile::ChartDrawing& drawing, Lettering lettering, QPainter& painter,
                  const QRectF& target);

}  // namespace ecr::daychart
