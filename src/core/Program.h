#pragma once
// The four programs of the suite (their names and what sets them apart: viewer/ProgramTraits.h,
// and the tool's own row cli/ProgramCommands.h). Not to be confused with the register's program
// files (".pgm") or the register's own software.
#include <string_view>

namespace ecr {

enum class Program { Hourgrid, Shelfcount, Tapescope, Keytrail };

// "Hourgrid": the caption of its message boxes and the name of its profile file.
std::string_view ProgramName(Program program);

}  // namespace ecr
