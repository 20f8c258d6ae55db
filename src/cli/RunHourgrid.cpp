#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "grouptime/GroupReport.h"
#include "grouptime/GroupSheet.h"
#include "output/LineStore.h"
#include "platform/Cp1252.h"
#include "shell/ReportSettings.h"

namespace ecr::cli {
namespace {

// The window's settings as the options give them, with the register's usual names in the
// working folder where an option is not given.
ReportSettings HourgridSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings = AssociatedReportSettings(options, reportFile);
    settings.timePeriodFile = FileOrDefault(options.timePeriods, {"time_per.pgm"});
    settings.groupFile = FileOrDefault(options.groups, {"group.pgm"});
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
    grouptime::GroupReportState state;
    ReportOutput output(options, 1);
    StderrMessages messages;
    output.Build(messages, [&](ReportLines& lines, const Progress& progress) {
        grouptime::RebuildReport(settings, lines, messages, state, progress);
    });
    const SheetFill fill = [&](Sheet& sheet, UserMessages& sheetMessages) {
        grouptime::FillGroupSheet(settings, state, sheet, sheetMessages);
        return true;
    };
    return output.Finish(messages, fill);
}

}  // namespace ecr::cli
