#include "cli/Commands.h"
#include "cli/DayChartOutput.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "grouptime/GroupTimeReport.h"
#include "platform/Cp1252.h"
#include "shell/ReportSettings.h"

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
