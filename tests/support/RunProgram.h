#pragma once
// Runs a program (no shell between) and collects what it writes to standard output and standard
// error, and how much memory it took at most.
#include <cstddef>
#include <string>
#include <vector>

namespace ecr::test {

struct ProgramOptions {
    // False: standard output is counted, not kept (for an output of hundreds of megabytes).
    bool keepOutput = true;
    // True: standard error is a terminal (a pseudo-terminal read by the test), not a pipe.
    bool errorsToTerminal = false;
};

struct ProgramResult {
    int status = -1;  // exit status, -1 when it could not be run or did not exit
    std::string output;
    std::size_t outputBytes = 0;
    std::size_t outputLines = 0;  // line feeds in the output
    std::string errors;
    long peakKilobytes = 0;  // the most memory the program held (resident set)
};

ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options = {});

}  // namespace ecr::test
