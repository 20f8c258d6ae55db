#include "ProgramReport.h"

#include "cli/RowFormat.h"
#include "grouptime/GroupTimeReport.h"
#include "journal/JournalReport.h"
#include "keylog/KeytrailReport.h"
#include "output/LineStore.h"
#include "stock/PluStockReport.h"
#include "support/InFolder.h"
#include "support/RecordedMessages.h"

namespace ecr::test {
namespace {

std::vector<std::string> FileOptions(Program program) {
    switch (program) {
        // Bare names, to be found in the folder that MakeProgramReport passes with -C.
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

// The report as the window builds it, through the same interface, after the same start.
void BuildInWindow(Program program, LineStore& lines, RecordedMessages& messages) {
    ReportSettings settings = WindowSettings(program);
    grouptime::GroupTimeReport groupTime(settings);
    stock::PluStockReport stock(settings);
    journal::JournalReport journal;
    journal.State().filePath = "ej_0001.rep";
    keylog::KeytrailReport keytrail;
    Report* report = &groupTime;
    switch (program) {
        case Program::Hourgrid:
            break;
        case Program::Shelfcount:
            stock::ReadStockStartFiles(settings, stock.State());
            report = &stock;
            break;
        case Program::Tapescope:
            report = &journal;
            break;
        case Program::Keytrail:
            keytrail.SetInputs(keylog::ReadRecordSizes(), 0);
            report = &keytrail;
            break;
    }
    // A build that stops keeps the lines made until then, as the window shows them.
    static_cast<void>(report->Build(lines, messages, {}));
}

}  // namespace

ReportSettings WindowSettings(Program program) {
    ReportSettings settings;
    if (program == Program::Hourgrid) {
        // Tapescope and Keytrail match neither branch and get default settings; the journal's path
        // is set on its report's state instead.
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
        // The block ends the folder change as soon as the build is done; the rows below come from
        // memory alone.
        const InFolder here(folder);
        BuildInWindow(program, lines, messages);
    }
    WindowReport report;
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        // A two-column line with number 7 and text ABC becomes "7", a tab and "ABC", so a test can
        // split it at the first tab.
        report.rows.emplace_back(twoColumns ? std::string(lines.Text(row, 0)) + "\t" +
                                                  std::string(lines.Text(row, 1))
                                            : std::string(lines.Text(row)));
    }
    report.messages = messages.texts;
    // Formatted by the command-line code itself, which lets a test compare it directly with the
    // tool's output.
    report.linesOutput = cli::LinesOutput(lines);
    return report;
}

ProgramReport MakeProgramReport(Program program, const std::filesystem::path& folder) {
    ProgramReport report;
    report.window = MakeWindowReport(program, folder);
    // The program name comes first, then the folder, then the file options; Keytrail has none, so
    // its command ends after the folder.
    std::vector<std::string> arguments{ToolProgramName(program), "-C", folder.string()};
    const std::vector<std::string> files = FileOptions(program);
    arguments.insert(arguments.end(), files.begin(), files.end());
    report.tool = RunTool(arguments);
    return report;
}

}  // namespace ecr::test
