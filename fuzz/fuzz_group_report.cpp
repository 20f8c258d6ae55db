// The group-by-time-period report from a fuzzed register folder: file table, time-period and
// group programs, header file and report in one input; the screen report, then the workbook
// from the state it leaves, as the window's export does.
#include <cstdint>
#include <span>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLayouts.h"
#include "FuzzSinks.h"
#include "core/ReportSettings.h"
#include "grouptime/GroupReport.h"
#include "grouptime/GroupSheet.h"
#include "grouptime/ProgramFiles.h"
#include "output/LineStore.h"

namespace {

constexpr int kMostPeriodsInWorkbook = 256;

// The record count of the time-period program in the input's file table.
int ClaimedPeriods(const ecr::fuzz::FolderInput& folder) {
    const std::span<const std::uint8_t> table = folder.files[0];
    const std::size_t at = 12 * ecr::grouptime::kTimePeriodFileNumber;
    if (folder.Absent(0) || table.size() < at + 2) {
        return 0;
    }
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(table[at] | table[at + 1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ecr;
    fuzz::FuzzInput input(data, size);
    fuzz::FolderInput folder = fuzz::WriteFolder(input, fuzz::kGroupReportLayout);
    fuzz::FuzzInput& options = folder.options;

    ReportSettings settings;
    settings.languageIndex = options.Byte() % 12;
    const std::uint8_t switches = options.Byte();
    settings.zeroSkipScreen = switches & 1;
    settings.zeroSkipExcel = switches >> 1 & 1;
    const std::string symbol = fuzz::FuzzInput::Text(options.Take(3));
    settings.currencySymbol = symbol.substr(0, symbol.find('\0'));
    settings.fileTable = fuzz::FolderPath("file_tab.pgm");
    settings.timePeriodFile = fuzz::FolderPath("time_per.pgm");
    settings.groupFile = fuzz::FolderPath("group.pgm");
    settings.reportFile = fuzz::FolderPath("GR_TM001.REP");
    settings.reportName = "GR_TM001.REP";

    LineStore lines;
    fuzz::MessageSink messages("FILE OPEN ERROR : ");
    grouptime::GroupReportState state;
    // A read or conversion that stops the build leaves the lines made until then.
    static_cast<void>(grouptime::RebuildReport(settings, lines, messages, state));
    fuzz::RequireCStringLines(lines);
    // The workbook has a block for every period the file table claims, 99 group rows each when
    // zeros are not skipped: a claim of thousands of periods makes millions of rows, which is
    // slow but nothing else; the fill is fuzzed with claims a workbook can hold.
    if (ClaimedPeriods(folder) <= kMostPeriodsInWorkbook) {
        fuzz::NullSheet sheet;
        grouptime::FillGroupSheet(settings, state, sheet, messages);
    }
    fuzz::Require(messages.Shown() == 0 || folder.AnyAbsent(), "a message while every file opens");
    return 0;
}
