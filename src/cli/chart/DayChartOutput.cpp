/*
 * Builds the report for its figures and caption alone and writes a chart of them to a picture
 * file.
 */
#include "cli/DayChartOutput.h"

#include <cstdio>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/StderrMessages.h"
#include "cli/chart/GuiApplication.h"
#include "daychart/ChartApplication.h"
#include "daychart/DayChartFile.h"
#include "daychart/Picture.h"
#include "output/LineStore.h"

namespace ecr::cli {

// The result is the complaint, so an empty string means the name is accepted.
std::string CheckChartName(const std::string& name) {
    return daychart::PictureFormatOfName(name) ? std::string()
                                               : std::string("names a .svg or .png file");
}

int WriteChart(const CliOptions& options, grouptime::GroupTimeReport& groupTime) {
    EnsureGuiApplication(daychart::MakeChartApplication);
    LineStore lines;
    StderrMessages messages;
    // A build that stops early still gets its chart.
    static_cast<void>(groupTime.Build(lines, messages, {}));
    std::string error;
    // options.chart must hold a name by now.
    if (!daychart::WriteDayChart(groupTime.State().day, lines.Caption(), options.language,
                                 *options.chart, &error)) {
        std::fprintf(stderr, "ecrreport: %s\n", error.c_str());
        return 1;
    }
    // The given files are checked only when no message was shown, as one already makes the status
    // 1.
    return messages.Shown() || !GivenFilesOpen(options, messages) ? 1 : 0;
}

}  // namespace ecr::cli
