#include "keylog/EventText.h"

#include "core/ReportTables.h"
#include "platform/Format.h"

namespace ecr::keylog {
namespace {

std::string DateTimeText(const KeyEntry& entry) {
    const EventDateTime at = DecodeDateTime(entry);
    return Format("%02d/%02d/%04d %02d:%02d", at.day, at.month, at.year, at.hour, at.minute);
}

}  // namespace

// The date word holds day + 100 x month + 1200 x (year - 2000), the month counted from 0; the
// time word the minutes of the day.
EventDateTime DecodeDateTime(const KeyEntry& entry) {
    // 29015 is 24 x 1200 + 2 x 100 + 15, which gives 15 March 2024; 870 minutes give 14:30.
    const int dateWord = entry.operand1;
    const int minutesOfDay = entry.operand2;
    return {2000 + dateWord / 1200, (dateWord / 100) % 12 + 1, dateWord % 100, minutesOfDay / 60,
            minutesOfDay % 60};
}

std::string EventText(const KeyEntry& entry, int languageIndex) {
    switch (entry.code) {
        case kClerkSignOn:
            return Format("%d %s IS SIGN ON", entry.operand1, ClerkLabel(languageIndex).c_str());
        case kMemoryClear:
            return Format("MEMORY CLEAR - [%d]", entry.operand1);
        case kSelectItem:
            return Format("SELECT ITEM AT %d", entry.operand1);
        case kDateTime:
            return DateTimeText(entry);
        case kError:
            // Undoes a 16-bit negative value: an operand of 65531 shows as 5.
            return Format("%s - [%d]", ModeName(languageIndex, 0).c_str(), 65536 - entry.operand1);
        default:
            // The codes from kAllClear on map to mode names in order, starting at 1 because name 0
            // serves the error text above.
            if (entry.code >= kAllClear && entry.code <= kLastModeEvent) {
                return ModeName(languageIndex, entry.code - kAllClear + 1);
            }
            return "UNKNOWN";
    }
}

}  // namespace ecr::keylog
