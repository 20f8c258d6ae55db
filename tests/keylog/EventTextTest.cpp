/*
 * Checks the text EventText gives for an event code, its operands and a language number. The first
 * test covers the fixed texts, those that carry an operand and the codes that give UNKNOWN; the
 * second covers how packed date and time words are taken apart.
 */
#include "keylog/EventText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1252.h"

namespace ecr::keylog {
namespace {

struct EventCase {
    int code, operand1, operand2, language;
    const char* text;  // UTF-8
};

std::string TextOf(const EventCase& c) {
    const KeyEntry entry{static_cast<std::uint16_t>(c.code), static_cast<std::uint16_t>(c.operand1),
                         static_cast<std::uint16_t>(c.operand2)};
    return EventText(entry, c.language);
}

TEST(EventText, GivesTheRegistersEventTexts) {
    // The error number is 65536 minus the operand: 65534 gives 2, 65535 gives 1 and 0 gives 65536.
    // In the sign-on rows the word for the employee changes with the language, while the rest
    // stays English.
    const std::vector<EventCase> cases = {
        {9981, 3, 0, 0, "3 EMPLOYEE IS SIGN ON"},
        {9981, 3, 0, 2, "3 VERKOPER IS SIGN ON"},
        {9981, 3, 0, 11, "3 MYYJÄ  IS SIGN ON"},
        {9981, 65535, 0, 8, "65535 BEDIENER IS SIGN ON"},
        {9984, 7, 0, 0, "MEMORY CLEAR - [7]"},
        {9985, 12, 0, 0, "SELECT ITEM AT 12"},
        {9987, 65534, 0, 0, "ERROR - [2]"},
        {9987, 0, 0, 0, "ERROR - [65536]"},
        {9987, 65535, 0, 9, "ERROR - [1]"},
        {9988, 0, 0, 0, "ALL CLEAR"},
        {9989, 0, 0, 0, "POWER FAIL"},
        {9990, 0, 0, 0, "REG MODE"},
        {9991, 0, 0, 0, "REP MODE"},
        {9992, 0, 0, 0, "PGM MODE"},
        {9993, 0, 0, 10, "S MODE"},
        {9000, 0, 0, 0, "UNKNOWN"},
        {9980, 0, 0, 0, "UNKNOWN"},
        {9982, 0, 0, 0, "UNKNOWN"},
        {9983, 0, 0, 0, "UNKNOWN"},
        {9994, 0, 0, 0, "UNKNOWN"},
        {11000, 0, 0, 0, "UNKNOWN"},
    };
    for (const auto& c : cases) {
        // The texts come in code page 1252, where Ä is one byte, so the UTF-8 of the table is
        // converted before comparing.
        EXPECT_EQ(TextOf(c), Utf8ToCp1252(c.text)) << c.code;
    }
}

// The date word is day + 100 x month + 1200 x (year - 2000), months counted from 0; the time
// word is minutes since midnight.
TEST(EventText, DateShowsTheRealDayMonthAndYear) {
    // Values out of range are shown as they fall, without clamping. For 65535, 54 x 1200 leaves
    // 735, which is month index 7 and day 35, hence 35/08/2054; as minutes it is 1092 hours and
    // 15.
    const std::vector<EventCase> cases = {
        {9986, 29015, 615, 0, "15/03/2024 10:15"},  // 24 x 1200 + 2 x 100 + 15
        {9986, 28801, 0, 0, "01/01/2024 00:00"},   {9986, 29931, 1439, 0, "31/12/2024 23:59"},
        {9986, 30031, 60, 0, "31/01/2025 01:00"},  // 100 higher: January of the next year
        {9986, 0, 0, 0, "00/01/2000 00:00"},       {9986, 65535, 65535, 0, "35/08/2054 1092:15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(c), c.text) << c.operand1;
    }
}

}  // namespace
}  // namespace ecr::keylog
