#include "chartfile/DayChartFile.h"

#include "chartfile/DayChartDrawing.h"
#include "chartfile/PngChart.h"
#include "chartfile/SvgChart.h"
#include "platform/AtomicFile.h"

namespace ecr::chartfile {

Status WriteDayChart(const grouptime::DayFigures& day, const std::string& caption,
                     int languageIndex, const std::string& path) {
    const ChartDrawing drawing = DrawDayChart(day, caption, languageIndex);
    const std::string bytes =
        PictureFormatOfName(path) == PictureFormat::Svg ? SvgText(drawing) : PngBytes(drawing);
    return WriteFileAtomically(path, bytes);
}

}  // namespace ecr::chartfile
