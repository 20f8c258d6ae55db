#pragma once
// Hourgrid's day as a chart: every period the report shows as a bar of its amount, its times
// as the bar's label, and the periods' transaction counts as a line on an axis of their own. The
// TOTAL is no bar: it sums the bars. Periods without sales are bars of height zero where the
// report shows them, and absent where zero suppression leaves them out.
#include <QChart>
#include <memory>
#include <string_view>

#include "grouptime/DayFigures.h"

namespace ecr::daychart {

// The chart of `day` under `caption` (the report's caption, Windows-1252), with the axis and
// series names of language `languageIndex`, in the colours of `theme`. Every bar but one of zero
// carries its amount.
std::unique_ptr<QChart> MakeDayChart(const grouptime::DayFigures& day, std::string_view caption,
                                     int languageIndex,
                                     QChart::ChartTheme theme = QChart::ChartThemeLight);

// Paints `chart` into `target` at that size. The chart must not be shown in a view meanwhile.
void PaintChart(QChart& chart, QPainter& painter, const QRectF& target);

}  // namespace ecr::daychart
