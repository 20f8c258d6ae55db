#pragma once
// What differs between the four programs outside their templates: the name (message-box caption
// and profile name), the about item of the window menu and the delay of the first load.
#include "core/Program.h"

namespace ecr::ui {

struct ProgramInfo {
    Program program;
    const char* name;          // "Hourgrid": message boxes, profile file
    const char* aboutCommand;  // the window menu's about item
    int loadDelayMs;           // LoadTimer
};

const ProgramInfo& InfoFor(Program program);

}  // namespace ecr::ui
