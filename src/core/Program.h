#pragma once
// The four programs of the suite, and the name of each: the caption of its message boxes and the
// name of its profile file. Not to be confused with the register's program files (".pgm") or the
// register's own software.
#include <string_view>

namespace ecr {

enum class Program { Hourgrid, Shelfcount, Tapescope, Keytrail };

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
