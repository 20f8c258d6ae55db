#pragma once
// Runs a program (no shell between) and collects what it writes to standard output and to
// standard error.
#include <string>
#include <vector>

namespace ecr::test {

struct ProgramResult {
    int status = -1;  // exit status, -1 when it could not be run or did not exit
    std::string output;
    std::string errors;
};

ProgramResult RunProgram(const std::vector<std::string>& argv);

}  // namespace ecr::test
