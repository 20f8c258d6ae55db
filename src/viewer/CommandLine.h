#pragma once
// The whole command line of the process, captured once at start: the program path and its
// arguments joined with single blanks, as the options scan expects it.
#include <string>

namespace ecr {

std::string JoinCommandLine(int argc, const char* const* argv);

// Keeps JoinCommandLine(argc, argv) for the life of the process; later calls change nothing.
void CaptureCommandLine(int argc, const char* const* argv);

// The captured line; empty before CaptureCommandLine.
const std::string& CommandLine();

}  // namespace ecr
