#include "ProgramReport.h"

#include "cli/ReportOutput.h"
#include "grouptime/GroupReport.h"
#include "journal/JournalLoad.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "shell/LineStore.h"
#include "stock/StockReport.h"
#include "support/InFolder.h"
#include "support/RecordedMessages.h"

namespace ecr::test {
namespace {

std::vector<std::string> FileOptions(Program program) {
    switch (program) {
        case Program::Hourgrid:
            return {"--report", "GR_TM001.REP", "--time-periods", "time_per.pgm",
                    "--groups", "group.pgm",    "--file-table",   "file_tab.pgm"};
        case Program::Shelfcount:
            return {"--report", "STOCK001.REP", "--descriptor-file", "plu.pgm"};
        case Program::Tapescope:
            return {"--journal", "ej_0001.rep"};
        case Program::Keytrail:
            break;
    }
    return {};
}

void BuildInWindow(Program program, LineStore& lines, RecordedMessages& messages) {
    ReportSettings settings = WindowSettings(program);
    switch (program) {
        case Program::Hourgrid: {
            grouptime::GroupReportState state;
            grouptime::RebuildReport(settings, lines, messages, state);
            break;
        }
        case Program::Shelfcount: {
            StockReportState state;
            ReadStockStartFiles(settings, state);
            static_cast<void>(RebuildStockReport(settings, state, lines, messages));
            break;
        }
        case Program::Tapescope: {
            journal::JournalState state;
            state.filePath = "ej_0001.rep";
            journal::LoadJournal(state, journal::TypeFilter{}, lines);
            break;
        }
        case Program::Keytrail:
            keylog::LoadKeytrail(keylog::ReadRecordSizes(), 0, lines);
            break;
    }
}

}  // namespace

ReportSettings WindowSettings(Program program) {
    ReportSettings settings;
    if (program == Program::Hourgrid) {
        settings.reportFile = settings.reportName = "GR_TM001.REP";
        settings.timePeriodFile = "time_per.pgm";
        settings.groupFile = "group.pgm";
        settings.fileTable = "file_tab.pgm";
    } else if (program == Program::Shelfcount) {
        settings.reportFile = settings.reportName = "STOCK001.REP";
        settings.descriptorFile = "plu.pgm";
    }
    return settings;
}

const char* ToolProgramName(Program program) {
    switch (program) {
        case Program::Hourgrid:
            return "hourgrid";
        case Program::Shelfcount:
            return "shelfcount";
        case Program::Tapescope:
            return "tapescope";
        case Program::Keytrail:
            break;
    }
    return "keytrail";
}

WindowReport MakeWindowReport(Program program, const std::filesystem::path& folder) {
    const bool twoColumns = program == Program::Tapescope || program == Program::Keytrail;
    LineStore lines(twoColumns ? 2 : 1);
    RecordedMessages messages;
    {
        const InFolder here(folder);
        BuildInWindow(program, lines, messages);
    }
    WindowReport report;
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        report.rows.emplace_back(twoColumns ? std::string(lines.Text(row, 0)) + "\t" +
                                                  std::string(lines.Text(row, 1))
                                            : std::string(lines.Text(row)));
    }
    report.messages = messages.texts;
    report.linesOutput = cli::LinesOutput(lines);
    return report;
}

ProgramReport MakeProgramReport(Program program, const std::filesystem::path& folder) {
    ProgramReport report;
    report.window = MakeWindowReport(program, folder);
    std::vector<std::string> arguments{ToolProgramName(program), "-C", folder.string()};
    const std::vector<std::string> files = FileOptions(program);
    arguments.insert(arguments.end(), files.begin(), files.end());
    report.tool = RunTool(arguments);
    return report;
}

}  // namespace ecr::test
