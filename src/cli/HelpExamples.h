#pragma once
// The examples under `ecrreport --help` and under each program's --help. Between them the
// examples of a program use every option it takes; /srv/register stands for the register folder.
#include <string>
#include <string_view>

namespace ecr::cli {

std::string ToolExamples();

// Each program's examples, two lines each: the command and what it gives.
extern const char kHourgridExamples[];
extern const char kShelfcountExamples[];
extern const char kTapescopeExamples[];
extern const char kKeytrailExamples[];

// The footer of `ecrreport COMMAND --help`: the program's `examples`, then the help itself.
std::string ProgramExamples(std::string_view command, std::string_view examples);

}  // namespace ecr::cli
