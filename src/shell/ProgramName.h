#pragma once
// The name of each program of the suite: the caption of its message boxes and the name of its
// profile file.
#include <string_view>

#include "shell/ReportTables.h"

namespace ecr {

constexpr std::string_view ProgramName(Program program) {
    switch (program) {
        case Program::Hourgrid:
            return "Hourgrid";
        case Program::Shelfcount:
            return "Shelfcount";
        case Program::Tapescope:
            return "Tapescope";
        case Program::Keytrail:
            break;
    }
    return "Keytrail";
}

}  // namespace ecr
