#pragma once
// ecrreport's part of each program's row, keyed as the program table (viewer/ProgramTraits.h): the
// subcommand's line of help, the options it adds, how it runs in a folder, and a report of the
// program that tells what the subcommand writes.
#include <memory>
#include <span>
#include <string_view>

#include "cli/CliOptions.h"
#include "core/Program.h"
#include "core/Report.h"

namespace CLI {
class App;
}  // namespace CLI

namespace ecr::cli {

struct ProgramCommand {
    Program program;
    std::string_view command;  // "hourgrid"
    const char* summary;       // the subcommand's line in the tool's help
    const char* examples;      // under the subcommand's help (HelpExamples.h)
    // The program's own options, added after those every program takes; none: it has none.
    void (*addOptions)(CLI::App& command, CliOptions& o);
    // Builds the report in the working folder and writes it; the exit status.
    int (*run)(const CliOptions& options);
    // A report of the program before any input is set: its exports and its data columns.
    std::unique_ptr<Report> (*makeReport)();
};

// Every subcommand, in the order of the tool's help.
std::span<const ProgramCommand> AllCommands();

// The row of the subcommand named `command` ("hourgrid"); the first row for any other name.
const ProgramCommand& CommandNamed(std::string_view command);

}  // namespace ecr::cli
