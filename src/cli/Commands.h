#pragma once
// One entry per program of `ecrreport`. Each builds its report in the working folder and writes
// it in the chosen format; the result is the exit status (0, 1 after a register file could not be
// read, 2 for a usage error).
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "cli/CliOptions.h"
#include "core/DataRows.h"

namespace ecr::cli {

int RunHourgrid(const CliOptions& options);
int RunShelfcount(const CliOptions& options);
int RunTapescope(const CliOptions& options);
int RunKeytrail(const CliOptions& options);

// Enters the register folder of `options` and runs its program there.
int RunInFolder(const CliOptions& options);

// The columns of the data rows of `program`.
std::span<const DataColumn> ProgramDataColumns(const std::string& program);

// The command line parsed, nothing run: the options of the program named, or, when there is
// nothing to run, the exit status after the help or the version went to `out` or the reason for
// a usage error to `err`.
struct ParsedCommandLine {
    std::optional<CliOptions> options;
    int status = 0;
};
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// The whole tool: parses argv and runs the program named. Returns the exit status.
int RunCommandLineTool(int argc, const char* const* argv);

}  // namespace ecr::cli
