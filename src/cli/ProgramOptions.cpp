#include "cli/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "chartfile/PictureName.h"
#include "cli/CliOptions.h"
#include "platform/Cp1252.h"

namespace ecr::cli {
namespace {

void AddReportFileOptions(CLI::App& command, CliOptions& o) {
    command.add_option("--report", o.report, "the report file")->check(FileNameCheck());
    command.add_option("--file-table", o.fileTable, "the file table (file_tab.pgm)")
        ->check(FileNameCheck());
}

void AddZeroSkipOptions(CLI::App& command, CliOptions& o) {
    command.add_option("--zero-skip-screen", o.zeroSkipScreen, "leave out zero values: 0 or 1")
        ->check(CLI::Range(0, 1));
    command
        .add_option("--zero-skip-excel", o.zeroSkipExcel,
                    "leave out zero values in the workbook: 0 or 1")
        ->check(CLI::Range(0, 1));
}

}  // namespace

const CLI::Validator& FileNameCheck() {
    static const CLI::Validator kFileName(
        [](const std::string& name) { return name.empty() ? "wants a file name" : std::string(); },
        "");
    return kFileName;
}

void AddHourgridOptions(CLI::App& command, CliOptions& o) {
    AddReportFileOptions(command, o);
    command.add_option("--time-periods", o.timePeriods, "the time-period program (time_per.pgm)")
        ->check(FileNameCheck());
    command.add_option("--groups", o.groups, "the group program (group.pgm)")
        ->check(FileNameCheck());
    command
        .add_option("--currency", o.currency,
                    "currency symbol, at most 3 printable characters of Windows-1252")
        ->check([](const std::string& s) {
            const std::optional<std::string> symbol = Utf8ToPrintableCp1252(s);
            if (!symbol) {
                return std::string("takes only printable characters of Windows-1252");
            }
            return symbol->size() <= 3 ? std::string() : std::string("at most 3 characters");
        });
    AddZeroSkipOptions(command, o);
    command
        .add_option("--chart", o.chart,
                    "write the chart of the day to FILE.svg or FILE.png instead of the report")
        ->check([](const std::string& name) {
            return chartfile::PictureFormatOfName(name) ? std::string()
                                                        : std::string("names a .svg or .png file");
        })
        ->excludes(command.get_option("--format"))
        ->excludes(command.get_option("--output"));
}

void AddShelfcountOptions(CLI::App& command, CliOptions& o) {
    AddReportFileOptions(command, o);
    command.add_option("--descriptor-file", o.descriptorFile, "the PLU program (plu.pgm)")
        ->check(FileNameCheck());
    command
        .add_option("--has-descriptor", o.hasDescriptor,
                    "the stock records carry descriptors: 0 or 1")
        ->check(CLI::Range(0, 1));
    AddZeroSkipOptions(command, o);
}

void AddTapescopeOptions(CLI::App& command, CliOptions& o) {
    command.add_option("--journal", o.journal, "the journal file (ej_*.rep)")
        ->check(FileNameCheck());
    command.add_option("--types", o.types,
                       "transaction types shown: bit numbers 0-13 separated by commas, "
                       "all or none (default: all)");
}

}  // namespace ecr::cli
