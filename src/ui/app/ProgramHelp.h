#pragma once
// What "<Program> --help" prints: the options each program takes, in the form the register's host
// utility writes them, each with an example. The text goes out before the suite lock is claimed
// and before any window exists, so it can be read while another program of the suite runs.
#include <string>

#include "core/Program.h"

namespace ecr::ui {

// True when an argument after the program path is exactly "--help". No other argument means
// help: the options scan reads the rest of the line as it stands.
bool AsksForHelp(int argc, const char* const* argv);

// The help text of the program, UTF-8, one line after another with LF.
std::string ProgramHelp(Program program);

}  // namespace ecr::ui
