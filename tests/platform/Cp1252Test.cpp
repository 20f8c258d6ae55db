#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ecr {
namespace {

using namespace std::string_literals;

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << byte;
    }
}

TEST(Cp1252, CharactersOfTheCodePage) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"A z", "A z"},
        {"\x80", "\u20AC"},
        {"\x9F", "\u0178"},
        {"\x85\x99", "\u2026\u2122"},
        {"\xA0\xE9\xFF", "\u00A0\u00E9\u00FF"},
        // The five bytes the code page leaves undefined stand for the code points of that value.
        {"\x81", "\xC2\x81"},
        {"\x8D", "\xC2\x8D"},
        {"\x8F", "\xC2\x8F"},
        {"\x90", "\xC2\x90"},
        {"\x9D", "\xC2\x9D"},
        {"\0"s, "\0"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const std::vector<Case> cases = {
        {"\u0100", "?"},  // no such character in the code page
        {"\u4E2D\u6587", "??"},
        {"\U0001F600x", "?x"},
        {"\xC2\x80", "?"},       // U+0080 is not the euro sign's byte
        {"\x80", "?"},           // a lone continuation byte
        {"\xE2\x82", "?"},       // cut short at the end
        {"\xE2\x82\x41", "?A"},  // cut short by another character
        {"\xC3", "?"},
        {"\xFF\xFE", "??"},
        {"\xC0\x80", "?"},  // overlong forms of NUL and "A"
        {"\xC1\x81", "?"},
        {"\xE0\x80\x81", "?"},
        {"\xF0\x80\x80\x81", "?"},
        {"\xED\xA0\x80", "?"},      // a surrogate
        {"\xF4\x90\x80\x80", "?"},  // beyond U+10FFFF
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << testing::PrintToString(c.utf8);
    }
}

TEST(Cp1252, OnlyPrintableCharactersConvertExactly) {
    struct Case {
        std::string utf8;
        std::optional<std::string> cp1252;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"$", "$"},
        {"kr.", "kr."},
        {"\u20AC", "\x80"s},
        {"\u00A3\u00A5\u00FF", "\xA3\xA5\xFF"s},
        {"\u0160\u2122\u0178", "\x8A\x99\x9F"s},
        {"\u00A0", "\xA0"s},
        {"\u20B9", std::nullopt},  // no such character in the code page
        {"\U0001F4B6", std::nullopt},
        {"\xFF", std::nullopt},  // malformed
        {"\xE2\x82", std::nullopt},
        {"a\nb", std::nullopt},  // controls
        {"\t", std::nullopt},
        {"\r", std::nullopt},
        {"\x7F", std::nullopt},
        {"\xC2\x85", std::nullopt},  // a control of Unicode, not a byte of the code page
        {"\xC2\x81", std::nullopt},  // undefined bytes
        {"\xC2\x8D", std::nullopt},
        {"\xC2\x8F", std::nullopt},
        {"\xC2\x90", std::nullopt},
        {"\xC2\x9D", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToPrintableCp1252(c.utf8), c.cp1252) << testing::PrintToString(c.utf8);
    }
}

}  // namespace
}  // namespace ecr
