#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chartfile/PictureName.h"
#include "cli/Commands.h"
#include "cli/FolderBatch.h"
#include "cli/HelpExamples.h"
#include "cli/InputFiles.h"
#include "cli/StreamedDataRows.h"
#include "grouptime/GroupDataRows.h"
#include "journal/JournalDataRows.h"
#include "keylog/KeytrailDataRows.h"
#include "platform/Cp1252.h"
#include "platform/ShownName.h"
#include "platform/System.h"
#include "stock/StockDataRows.h"

namespace ecr::cli {
namespace {

// A file named by an option: an empty name names none.
const CLI::Validator kFileName(
    [](const std::string& name) { return name.empty() ? "wants a file name" : std::string(); }, "");

const std::vector<std::string> kEveryFormat = {"lines", "text", "xlsx", "pdf", "csv", "jsonl"};

// "lines (default), text, xlsx or pdf"
std::string FormatHelp(const std::vector<std::string>& formats) {
    std::string help = formats.front() + " (default)";
    for (std::size_t i = 1; i < formats.size(); ++i) {
        help += (i + 1 < formats.size() ? ", " : " or ") + formats[i];
    }
    return help;
}

// `formats`: those the program writes, the default first.
void AddCommonOptions(CLI::App& command, CliOptions& o, const std::vector<std::string>& formats) {
    command.add_option("-C,--folder", o.folder, "working folder (default: the current one)");
    command.add_option("-l,--language", o.language, "user-interface language 0-11")
        ->check(CLI::Range(0, 11));
    command.add_option("--format", o.format, FormatHelp(formats))->check(CLI::IsMember(formats));
    command.add_option("-o,--output", o.output, "output file; - or none: standard output")
        ->check(kFileName);
    command
        .add_option("FOLDER", o.folders,
                    "more register folders, each read as -C reads one; csv and jsonl put "
                    "their rows into one stream, the other formats need --output-dir")
        ->type_name("DIR");
    command
        .add_option("-j,--jobs", o.jobs, "folders read at a time (default: the processor count)")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--output-dir", o.outputDir,
                    "a file per folder, named after the folder, in DIR")
        ->check(kFileName)
        ->type_name("DIR");
}

void AddReportFileOptions(CLI::App& command, CliOptions& o) {
    command.add_option("--report", o.report, "the report file")->check(kFileName);
    command.add_option("--file-table", o.fileTable, "the file table (file_tab.pgm)")
        ->check(kFileName);
}

void AddZeroSkipOptions(CLI::App& command, CliOptions& o) {
    command.add_option("--zero-skip-screen", o.zeroSkipScreen, "leave out zero values: 0 or 1")
        ->check(CLI::Range(0, 1));
    command
        .add_option("--zero-skip-excel", o.zeroSkipExcel,
                    "leave out zero values in the workbook: 0 or 1")
        ->check(CLI::Range(0, 1));
}

// `path` named from the current folder.
void MakeAbsolute(std::string& path) {
    path = AbsolutePath(path);
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
    CLI::App app{"Reads a cash register's files and prints its reports.", "ecrreport"};
    app.set_version_flag("--version", std::string("ecrreport ") + ECR_VERSION);
    app.require_subcommand(1);
    app.footer(ToolExamples());

    CliOptions o;
    CLI::App* hourgrid = app.add_subcommand("hourgrid", "sales by time period and group");
    AddCommonOptions(*hourgrid, o, kEveryFormat);
    hourgrid->footer(ProgramExamples("hourgrid"));
    AddReportFileOptions(*hourgrid, o);
    hourgrid->add_option("--time-periods", o.timePeriods, "the time-period program (time_per.pgm)")
        ->check(kFileName);
    hourgrid->add_option("--groups", o.groups, "the group program (group.pgm)")->check(kFileName);
    hourgrid
        ->add_option("--currency", o.currency,
                     "currency symbol, at most 3 printable characters of Windows-1252")
        ->check([](const std::string& s) {
            const std::optional<std::string> symbol = Utf8ToPrintableCp1252(s);
            if (!symbol) {
                return std::string("takes only printable characters of Windows-1252");
            }
            return symbol->size() <= 3 ? std::string() : std::string("at most 3 characters");
        });
    AddZeroSkipOptions(*hourgrid, o);
    hourgrid
        ->add_option("--chart", o.chart,
                     "write the chart of the day to FILE.svg or FILE.png instead of the report")
        ->check([](const std::string& name) {
            return chartfile::PictureFormatOfName(name) ? std::string()
                                                        : std::string("names a .svg or .png file");
        })
        ->excludes(hourgrid->get_option("--format"))
        ->excludes(hourgrid->get_option("--output"));

    CLI::App* shelfcount = app.add_subcommand("shelfcount", "PLU stock");
    AddCommonOptions(*shelfcount, o, kEveryFormat);
    shelfcount->footer(ProgramExamples("shelfcount"));
    AddReportFileOptions(*shelfcount, o);
    shelfcount->add_option("--descriptor-file", o.descriptorFile, "the PLU program (plu.pgm)")
        ->check(kFileName);
    shelfcount
        ->add_option("--has-descriptor", o.hasDescriptor,
                     "the stock records carry descriptors: 0 or 1")
        ->check(CLI::Range(0, 1));
    AddZeroSkipOptions(*shelfcount, o);

    CLI::App* tapescope = app.add_subcommand("tapescope", "electronic journal");
    AddCommonOptions(*tapescope, o, kEveryFormat);
    tapescope->footer(ProgramExamples("tapescope"));
    tapescope->add_option("--journal", o.journal, "the journal file (ej_*.rep)")->check(kFileName);
    tapescope->add_option("--types", o.types,
                          "transaction types shown: bit numbers 0-13 separated by commas, "
                          "all or none (default: all)");

    CLI::App* keytrail = app.add_subcommand("keytrail", "key and event log");
    // The key log is shown and printed, never exported; its rows go out as data.
    AddCommonOptions(*keytrail, o, {"lines", "pdf", "csv", "jsonl"});
    keytrail->footer(ProgramExamples("keytrail"));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return {std::nullopt, app.exit(e, out, err)};
    } catch (const CLI::CallForVersion& e) {
        return {std::nullopt, app.exit(e, out, err)};
    } catch (const CLI::ParseError& e) {
        err << "ecrreport: " << e.what() << '\n';
        return {std::nullopt, 2};
    }
    o.program = app.get_subcommands().front()->get_name();
    return {o, 0};
}

int RunInFolder(const CliOptions& o) {
    if (!o.folder.empty()) {
        if (const Status entered = MakeCurrentFolder(o.folder); !entered.ok()) {
            std::fprintf(stderr, "ecrreport: cannot enter the folder %s: %s\n",
                         ShownName(o.folder).c_str(), entered.message().c_str());
            return 2;
        }
    }
    if (o.program == "hourgrid") {
        return RunHourgrid(o);
    }
    if (o.program == "shelfcount") {
        return RunShelfcount(o);
    }
    if (o.program == "tapescope") {
        return RunTapescope(o);
    }
    return RunKeytrail(o);
}

std::span<const DataColumn> ProgramDataColumns(const std::string& program) {
    if (program == "hourgrid") {
        return grouptime::kGroupDataColumns;
    }
    if (program == "shelfcount") {
        return kStockDataColumns;
    }
    if (program == "tapescope") {
        return journal::kJournalDataColumns;
    }
    return keylog::kKeytrailDataColumns;
}

int RunCommandLineTool(int argc, const char* const* argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.options) {
        return parsed.status;
    }
    CliOptions& o = *parsed.options;
    std::vector<std::string> folders = o.folders;
    if (!o.folder.empty()) {
        folders.insert(folders.begin(), o.folder);
    }
    const bool batch = folders.size() > 1 || !o.outputDir.empty();
    // Only csv and jsonl put the rows of many folders into one stream.
    if (batch && o.outputDir.empty() && DataFormatOf(o.format) == nullptr) {
        std::fprintf(stderr, "ecrreport: --format %s of several folders needs --output-dir DIR\n",
                     o.format.c_str());
        return 2;
    }
    if (!o.outputDir.empty() && !o.output.empty()) {
        std::fprintf(stderr, "ecrreport: -o and --output-dir exclude each other\n");
        return 2;
    }
    if ((o.format == "xlsx" || o.format == "pdf") && o.output.empty() && o.outputDir.empty()) {
        std::fprintf(stderr, "ecrreport: --format %s needs -o FILE (-o - for standard output)\n",
                     o.format.c_str());
        return 2;
    }
    if (o.chart && batch) {
        std::fprintf(stderr, "ecrreport: --chart takes one folder\n");
        return 2;
    }
    // The output is named from where the tool was started, not from the register folder: a
    // relative -o, --output-dir or --chart must never land on (or replace) a register file.
    if (!o.ToStandardOutput()) {
        MakeAbsolute(o.output);
    }
    if (!o.outputDir.empty()) {
        MakeAbsolute(o.outputDir);
    }
    if (o.chart) {
        MakeAbsolute(*o.chart);
    }
    // The folders' children inherit the gate.
    InstallInputGate(InputsOfRun(o, folders));
    if (batch) {
        if (o.jobs == 0) {
            o.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
        }
        return RunFolderBatch(o, folders);
    }
    if (!folders.empty()) {
        o.folder = folders.front();
    }
    return RunInFolder(o);
}

}  // namespace ecr::cli
