#pragma once
// Opening a file with the program Windows associates with its kind (the shell's verb "open", as
// Explorer does on a double click): a workbook in Excel where there is one. The Linux desktop
// decides through its own utilities instead (ui/commands/DefaultLauncher.h), so only the
// Windows side has this call.
#include <string>

namespace ecr {

// False when no program is associated with the file's kind, or the one that is cannot be
// started; the program started runs apart from this one.
bool OpenWithAssociatedProgram(const std::string& path);

}  // namespace ecr
