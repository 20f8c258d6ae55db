#include "ProgramReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "RecordedMessages.h"
#include "cli/ReportOutput.h"
#include "grouptime/GroupReport.h"
#include "journal/JournalLoad.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "shell/LineStore.h"
#include "shell/ReportSettings.h"
#include "stock/StockReport.h"

namespace ecr::test {
namespace {

// The register folder as the current one while it lives, as "-F" makes it for the window.
class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder)
        : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (previous_ < 0 || ::chdir(folder.c_str()) != 0) {
            throw std::runtime_error("cannot enter " + folder.string());
        }
    }
    ~InFolder() {
        [[maybe_unused]] const int back = ::fchdir(previous_);
        ::close(previous_);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    int previous_;
};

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
    ReportSettings settings;
    switch (program) {
        case Program::Hourgrid: {
            settings.reportFile = settings.reportName = "GR_TM001.REP";
            settings.timePeriodFile = "time_per.pgm";
            settings.groupFile = "group.pgm";
            settings.fileTable = "file_tab.pgm";
            grouptime::GroupReportState state;
            grouptime::RebuildReport(settings, lines, messages, state);
            break;
        }
        case Program::Shelfcount: {
            settings.reportFile = settings.reportName = "STOCK001.REP";
            settings.descriptorFile = "plu.pgm";
            StockReportState state;
            ReadStockStartFiles(settings, state);
            RebuildStockReport(settings, state, lines);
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
