#pragma once
// The register folder a program opened last, for the folder dialog of the next start: key
// "FOLDER" in section "LAST" of the program's profile (ProfilePathFor its name). Tapescope and
// Keytrail have a profile for it alone; Hourgrid's and Shelfcount's keep it beside the dialogs'
// keys.
#include <string>

#include "core/Program.h"

namespace ecr {

// Empty when none is remembered.
std::string LastFolder(Program program);

// False when the profile could not be written.
bool RememberFolder(Program program, const std::string& folder);

}  // namespace ecr
