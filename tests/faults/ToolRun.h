#pragma once
// ecrreport run inside the test process: its standard output and standard error captured, and
// the current folder, which its -C changes, given back afterwards.
#include <string>
#include <vector>

namespace ecr::test {

struct ToolResult {
    int status = -1;
    std::string output;
    std::string errors;
};

// `arguments` without the program's name. With `outputPath` the standard output goes there
// (a file or a device such as /dev/full) instead of being captured.
ToolResult RunTool(const std::vector<std::string>& arguments, const char* outputPath = nullptr);

}  // namespace ecr::test
