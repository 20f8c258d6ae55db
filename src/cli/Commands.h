#pragma once
// One entry per program of `ecrreport`. Each builds its report in the working folder and writes
// it in the chosen format; the result is the exit status (0, 1 after a register file could not be
// read, 2 for a usage error).
#include "cli/CliOptions.h"

namespace ecr::cli {

int RunHourgrid(const CliOptions& options);
int RunShelfcount(const CliOptions& options);
int RunTapescope(const CliOptions& options);
int RunKeytrail(const CliOptions& options);

// The whole tool: parses argv and runs the program named. Returns the exit status.
int RunCommandLineTool(int argc, const char* const* argv);

}  // namespace ecr::cli
