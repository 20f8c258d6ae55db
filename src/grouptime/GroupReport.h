#pragma once
// The "GROUP BY TIME PERIOD" report as the register prints it, in 40 columns: the header, then
// for every time period in use a line with its count, amount and average per transaction, the
// descriptor heading and one line per sales group, and at the end the TOTAL block.
#include <string>

#include "core/Progress.h"
#include "core/ReportLines.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "grouptime/DayFigures.h"
#include "register/RegisterRecords.h"
#include "register/ReportHeader.h"

namespace ecr::grouptime {

// What a build leaves for the workbook and the data rows; the caller (the window, the command-line
// tool) owns it and passes the same object to every build and export.
struct GroupReportState {
    KeptHeaderLines header;
    std::string totalCountText;    // the count of the TOTAL line, "12.50"
    std::string totalAmountText;   // its amount, "1234.50"
    std::string totalAverageText;  // its average, "41.15"; empty where the line shows none
    DayFigures day;                // the figures of the lines made, for the chart and the grid
};

// Hourgrid's header words for a language: its title, the date and time column words, the period
// heading and a rule of 40.
HeaderWords HourgridHeaderWords(int languageIndex);

// Clears `lines`, sets the window title ("  GROUP BY TIME PERIOD : GR_TM001.REP") and composes
// the report from the register files of `settings`, and `state.day` with the figures of its
// lines. False when a read or conversion stopped it; the lines made until then stay. A register
// file that cannot be opened is reported through `messages` ("FILE OPEN ERROR : %s"). The TOTAL
// texts are cleared at the start, so a build that stops before its TOTAL line leaves them empty.
// `progress` is told the periods done of the two passes over them and may stop the build (true
// then, the lines made until then kept).
[[nodiscard]] bool RebuildReport(const ReportSettings& settings, ReportLines& lines,
                                 UserMessages& messages, GroupReportState& state,
                                 const Progress& progress = {});

// The same with the caller's register records, which must have been made for
// `settings.fileTable` and serve this one build.
[[nodiscard]] bool RebuildReport(const ReportSettings& settings, RegisterRecords& records,
                                 ReportLines& lines, GroupReportState& state,
                                 const Progress& progress = {});

}  // namespace ecr::grouptime
