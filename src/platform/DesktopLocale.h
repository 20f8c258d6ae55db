#pragma once
// The desktop's language as a locale name: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty ("de_DE.UTF-8"); on Windows the user's UI language ("de-DE"). Empty when none.
#include <string>

namespace ecr {

std::string DesktopLocaleName();

}  // namespace ecr
