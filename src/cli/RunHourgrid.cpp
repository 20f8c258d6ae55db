#include <cstdio>

#include "chartfile/DayChartFile.h"
#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "core/ReportSettings.h"
#include "grouptime/GroupTimeReport.h"
#include "output/LineStore.h"
#include "platform/Cp1252.h"
#include "platform/ShownName.h"

namespace ecr::cli {
namespace {

// The window's settings as the options give them, with the register's usual names in the
// working folder where an option is not given.
ReportSettings HourgridSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings = AssociatedReportSettings(options, reportFile);
    settings.timePeriodFile = FileOrDefault(options.timePeriods, kTimePeriodNames);
    settings.groupFile = FileOrDefault(options.groups, kGroupNames);
    // Arguments are UTF-8; the report's texts are Windows-1252 ("€" is one byte there).
    settings.currencySymbol = Utf8ToCp1252(options.currency.value_or(""));
    return settings;
}

// --chart: the report is built for its figures alone and the chart of them written to the file.
// The status follows the messages, as for the report.
int WriteChart(const CliOptions& options, grouptime::GroupTimeReport& groupTime) {
    LineStore lines;
    StderrMessages messages;
    static_cast<void>(groupTime.Build(lines, messages, {}));
    const Status written = chartfile::WriteDayChart(groupTime.State().day, lines.Caption(),
                                                    options.language, *options.chart);
    if (!written.ok()) {
        std::fprintf(stderr, "ecrreport: %s\n", ShownName(written.message()).c_str());
        return 1;
    }
    return messages.Shown() || !GivenFilesOpen(options, messages) ? 1 : 0;
}

}  // namespace

int RunHourgrid(const CliOptions& options) {
    const FoundReport report = FindReport(options.report, kGroupReport);
    if (report.status != 0) {
        return report.status;
    }
    const ReportSettings settings = HourgridSettings(options, report.file);
    grouptime::GroupTimeReport groupTime(settings);
    if (options.chart) {
        return WriteChart(options, groupTime);
    }
    ReportOutput output(options, 1);
    StderrMessages messages;
    // The lines made until a stop are written as the window shows them; the status follows the
    // messages.
    static_cast<void>(output.Build(groupTime, messages));
    return output.Finish(groupTime, messages);
}

}  // namespace ecr::cli
