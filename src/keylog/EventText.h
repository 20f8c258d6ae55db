#pragma once
// The texts of the register's system events: sign-on, memory clear, item selection, date and
// time, error, all clear, power failure and the four modes.
#include <string>

#include "keylog/KeyCode.h"

namespace ecr::keylog {

// The text of an entry whose code lies from 9000 to 11000, in the given language; "UNKNOWN" for
// a code of that range that means nothing to the register.
std::string EventText(const KeyEntry& entry, int languageIndex);

}  // namespace ecr::keylog
