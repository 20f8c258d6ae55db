#pragma once
// The examples under `ecrreport --help` and under each program's --help. Between them the
// examples of a program use every option it takes; /srv/register stands for the register folder.
#include <string>
#include <string_view>

namespace ecr::cli {

std::string ToolExamples();

// `program` is hourgrid, shelfcount, tapescope or keytrail.
std::string ProgramExamples(std::string_view program);

}  // namespace ecr::cli
