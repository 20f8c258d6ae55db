#pragma once
// The texts of the register's system events: sign-on, memory clear, item selection, date and
// time, error, all clear, power failure and the four modes.
#include <string>

#include "keylog/KeyCode.h"

namespace ecr::keylog {

// The date and time of a date-and-time entry (kDateTime), as its text shows them.
struct EventDateTime {
    int year;
    int month;  // 1-12
    int day;
    int hour;
    int minute;
};
EventDateTime DecodeDateTime(const KeyEntry& entry);

// The text of an entry whose code lies from 9000 to 11000, in the given language; "UNKNOWN" for
// a code of that range that means nothing to the register.
std::string EventText(const KeyEntry& entry, int languageIndex);

}  // namespace ecr::keylog
