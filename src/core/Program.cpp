#include "core/Program.h"

#include <cstddef>

namespace ecr {

std::string_view ProgramName(Program program) {
    constexpr std::string_view kNames[] = {"Hourgrid", "Shelfcount", "Tapescope", "Keytrail"};
    return kNames[static_cast<std::size_t>(program)];
}

}  // namespace ecr
