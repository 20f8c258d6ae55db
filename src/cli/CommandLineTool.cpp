#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/Commands.h"
#include "cli/FolderBatch.h"
#include "cli/HelpExamples.h"
#include "cli/InputFiles.h"
#include "cli/ProgramCommands.h"
#include "cli/ProgramOptions.h"
#include "cli/StreamedDataRows.h"
#include "output/TableSchema.h"
#include "platform/ShownName.h"
#include "platform/System.h"

namespace ecr::cli {
namespace {

// The names of `formats`, in their order.
std::vector<std::string> NamesOf(const std::vector<const OutputFormat*>& formats) {
    std::vector<std::string> names;
    for (const OutputFormat* format : formats) {
        names.emplace_back(format->name);
    }
    return names;
}

// "lines (default), text, xlsx or pdf"
std::string FormatHelp(const std::vector<std::string>& formats) {
    // `formats` must hold at least one name. Only the last is joined with "or": the list of
    // keytrail gives "lines (default), pdf, csv or jsonl".
    std::string help = formats.front() + " (default)";
    for (std::size_t i = 1; i < formats.size(); ++i) {
        help += (i + 1 < formats.size() ? ", " : " or ") + formats[i];
    }
    return help;
}

constexpr const char* kVersion = "ecrreport " ECR_VERSION;

// "hourgrid, shelfcount, tapescope, keytrail"
std::string ProgramNames() {
    std::string names;
    for (const ProgramCommand& row : AllCommands()) {
        names += (names.empty() ? "" : ", ") + std::string(row.command);
    }
    return names;
}

// `formats`: the names of those the program writes, the default first.
void AddCommonOptions(CLI::App& command, CliOptions& o, const std::vector<std::string>& formats) {
    command.set_version_flag("--version", kVersion);
    command.add_flag("--schema")
        ->description("print the columns of csv and jsonl as a Frictionless Table Schema (JSON)");
    command.add_option("-C,--folder", o.folder, "working folder (default: the current one)");
    command.add_option("-l,--language", o.language, "user-interface language 0-11")
        ->check(CLI::Range(0, 11));
    command
        .add_option_function<std::string>(
            "--format", [&o](const std::string& name) { o.format = OutputFormatNamed(name); },
            FormatHelp(formats))
        ->check(CLI::IsMember(formats));
    command.add_option("-o,--output", o.output, "output file; - or none: standard output")
        ->check(FileNameCheck());
    command
        .add_option("FOLDER", o.folders,
                    "more register folders, each read as -C reads one; csv and jsonl put "
                    "their rows into one stream, the other formats need --output-dir")
        ->type_name("DIR");
    command.add_option("-j,--jobs", o.jobs,
                       "folders read at a time, or threads making one folder's rows, at least 1 "
                       "(default: the processor count)");
    command
        .add_option("--output-dir", o.outputDir,
                    "a file per folder, named after the folder, in DIR")
        ->check(FileNameCheck())
        ->type_name("DIR");
}

// The usage error of the first argument where it names no program; empty where it does, or is
// an option.
std::string ProgramError(int argc, const char* const* argv) {
    if (argc < 2) {
        return "ecrreport: a program is needed, one of " + ProgramNames() +
               " (ecrreport --help lists them)";
    }
    const std::string_view first = argv[1];
    if (first.starts_with('-')) {
        return std::string();
    }
    for (const ProgramCommand& row : AllCommands()) {
        if (row.command == first) {
            return std::string();
        }
    }
    return "ecrreport: unknown program '" + ShownName(first) + "'; one of " + ProgramNames();
}

// The usage error of what the program's options say together; empty where they fit. Without
// --format, the format is that of -o's extension.
std::string OptionsError(const CLI::App& command, CliOptions& o) {
    if (command.count("--jobs") > 0 && o.jobs < 1) {
        return "ecrreport: -j: at least 1";
    }
    if (o.ToStandardOutput()) {
        return std::string();
    }
    const OutputFormat* named = OutputFormatOfFileName(o.output);
    if (named == nullptr) {
        return std::string();
    }
    if (command.count("--format") > 0) {
        if (o.format->extension == named->extension) {
            return std::string();
        }
        return "ecrreport: --format " + std::string(o.format->name) + " and -o " +
               ShownName(o.output) + " disagree: a " + std::string(named->extension) +
               " file is written as " + std::string(named->name);
    }
    const std::vector<const OutputFormat*> offered =
        FormatsOf(*CommandNamed(o.program).makeReport());
    if (std::find(offered.begin(), offered.end(), named) == offered.end()) {
        return "ecrreport: -o " + ShownName(o.output) + ": " + o.program + " writes no " +
               std::string(named->name) + "; --format names one it writes";
    }
    o.format = named;
    return std::string();
}

// `path` named from the current folder.
void MakeAbsolute(std::string& path) {
    path = AbsolutePath(path);
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
    if (const std::string error = ProgramError(argc, argv); !error.empty()) {
        err << error << '\n';
        return {std::nullopt, 2};
    }
    CLI::App app{"Reads a cash register's files and prints its reports.", "ecrreport"};
    app.set_version_flag("--version", kVersion);
    app.require_subcommand(1);
    app.footer(ToolExamples());

    CliOptions o;
    for (const ProgramCommand& row : AllCommands()) {
        const std::string name(row.command);
        CLI::App* command = app.add_subcommand(name, row.summary);
        AddCommonOptions(*command, o, NamesOf(FormatsOf(*row.makeReport())));
        command->footer(ProgramExamples(name, row.examples));
        if (row.addOptions != nullptr) {
            row.addOptions(*command, o);
        }
    }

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
    const CLI::App& command = *app.get_subcommands().front();
    o.program = command.get_name();
    if (command.count("--schema") > 0) {
        out << TableSchemaJson(ToolDataColumns(ProgramDataColumns(o.program)));
        return {std::nullopt, 0};
    }
    if (const std::string error = OptionsError(command, o); !error.empty()) {
        err << error << '\n';
        return {std::nullopt, 2};
    }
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
    return CommandNamed(o.program).run(o);
}

std::span<const DataColumn> ProgramDataColumns(const std::string& program) {
    return CommandNamed(program).makeReport()->DataColumns();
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
    if (batch && o.outputDir.empty() && o.format->shape != OutputShape::DataRows) {
        std::fprintf(stderr, "ecrreport: --format %s of several folders needs --output-dir DIR\n",
                     std::string(o.format->name).c_str());
        return 2;
    }
    if (!o.outputDir.empty() && !o.output.empty()) {
        std::fprintf(stderr, "ecrreport: -o and --output-dir exclude each other\n");
        return 2;
    }
    if (o.format->NeedsFile() && o.output.empty() && o.outputDir.empty()) {
        std::fprintf(stderr, "ecrreport: --format %s needs -o FILE (-o - for standard output)\n",
                     std::string(o.format->name).c_str());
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
