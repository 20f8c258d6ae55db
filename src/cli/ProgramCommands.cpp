#include "cli/ProgramCommands.h"

#include "cli/Commands.h"
#include "cli/HelpExamples.h"
#include "cli/ProgramOptions.h"
#include "grouptime/GroupTimeReport.h"
#include "journal/JournalReport.h"
#include "keylog/KeytrailReport.h"
#include "stock/PluStockReport.h"

namespace ecr::cli {
namespace {

// The settings of the two dialogs before any is chosen, for the reports made from them.
const ReportSettings kNoSettings;

std::unique_ptr<Report> MakeGroupTime() {
    return std::make_unique<grouptime::GroupTimeReport>(kNoSettings);
}

std::unique_ptr<Report> MakeStock() {
    return std::make_unique<stock::PluStockReport>(kNoSettings);
}

template <class ReportOfProgram>
std::unique_ptr<Report> MakeReport() {
    return std::make_unique<ReportOfProgram>();
}

const ProgramCommand kCommands[] = {
    {Program::Hourgrid, "hourgrid", "sales by time period and group", kHourgridExamples,
     &AddHourgridOptions, &RunHourgrid, &MakeGroupTime},
    {Program::Shelfcount, "shelfcount", "PLU stock", kShelfcountExamples, &AddShelfcountOptions,
     &RunShelfcount, &MakeStock},
    {Program::Tapescope, "tapescope", "electronic journal", kTapescopeExamples,
     &AddTapescopeOptions, &RunTapescope, &MakeReport<journal::JournalReport>},
    {Program::Keytrail, "keytrail", "key and event log", kKeytrailExamples, nullptr, &RunKeytrail,
     &MakeReport<keylog::KeytrailReport>},
};

}  // namespace

std::span<const ProgramCommand> AllCommands() {
    return kCommands;
}

const ProgramCommand& CommandNamed(std::string_view command) {
    for (const ProgramCommand& row : kCommands) {
        if (row.command == command) {
            return row;
        }
    }
    return kCommands[0];
}

}  // namespace ecr::cli
