/*
 * Builds the chart, has it painted into memory at the fixed file size, and hands the finished
 * bytes to the atomic writer, whose result it returns. Nothing touches the path before the picture
 * is complete.
 */
#include "daychart/DayChartFile.h"

#include "daychart/DayChart.h"
#include "daychart/Picture.h"
#include "platform/AtomicFile.h"

namespace ecr::daychart {

bool WriteDayChart(const grouptime::DayFigures& day, const std::string& caption, int languageIndex,
                   const std::string& path, std::string* error) {
    const std::unique_ptr<QChart> chart = MakeDayChart(day, caption, languageIndex);
    // The lambda may hold the chart by reference because PictureBytes calls it before returning.
    const QByteArray bytes = PictureBytes(
        PictureFormatOfName(path).value_or(PictureFormat::Png),
        QSize(kChartFileWidth, kChartFileHeight),
        [&](QPainter& painter, const QRectF& target) { PaintChart(*chart, painter, target); });
    return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()), error);
}

}  // namespace ecr::daychart
