#pragma once
// The chart of the day as a PNG or SVG file, drawn and encoded by our own code (no toolkit), as
// ecrreport writes it.
#include <string>

#include "chartfile/PictureName.h"
#include "grouptime/DayFigures.h"
#include "platform/Result.h"

namespace ecr::chartfile {

// Writes the chart of `day` (DrawDayChart) to `path`, replacing it only once complete; the
// format is that of the name's extension (PictureFormatOfName, which must give one); a failure
// when it cannot be written.
Status WriteDayChart(const grouptime::DayFigures& day, const std::string& caption,
                     int languageIndex, const std::string& path);

}  // namespace ecr::chartfile
