#pragma once
// The windows' part of each program's row, keyed as the program table (viewer/ProgramTraits.h):
// the about item of the window menu, the delay of the first load, the templates, the report
// window itself and the text of "--help".
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/DialogSettings.h"
#include "core/Program.h"
#include "ui/dialogs/DialogTemplate.h"

namespace ecr::ui {

class ReportDialog;
struct WindowServices;

struct ProgramInfo {
    Program program;
    const char* aboutCommand;  // the window menu's about item
    int loadDelayMs;           // LoadTimer
    DialogTemplate about;
    DialogTemplate window;
    // The file-association and settings dialogs; none where the program has neither.
    std::optional<DialogTemplate> fileAssociate;
    std::optional<DialogTemplate> settings;
    // The files of the file-association dialog a register folder holds under the usual names.
    AssociatedFiles (*usualFiles)(const std::string& folder);
    std::unique_ptr<ReportDialog> (*makeWindow)(WindowServices services);
    // "--help": the options after the program's name, what the window shows and where it finds
    // its files ("@PROFILE@" standing for where its profile is), and the options of the closing
    // example.
    const char* usage;
    const char* shows;
    const char* example;
};

// Every program, Hourgrid first.
std::span<const ProgramInfo> AllProgramInfo();

const ProgramInfo& InfoFor(Program program);

}  // namespace ecr::ui
