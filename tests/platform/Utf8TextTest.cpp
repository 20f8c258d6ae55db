/*
 * Feeds byte strings to AppendAsValidUtf8 and compares the whole result, so that valid sequences
 * must pass unchanged and each byte that belongs to none becomes one replacement character. The
 * cases sit at the borders of the encoding: E0 A0 80 is the lowest three-byte form allowed, and F4
 * 8F BF BF the last code point.
 */
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

namespace ecr {
namespace {

TEST(AppendAsValidUtf8, KeepsWellFormedSequencesAndReplacesEveryOtherByte) {
    // U+FFFD in UTF-8. It is repeated for each bad byte, so the surrogate ED A0 80 yields three.
    constexpr const char* kR = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"ascii", "shop 1", "shop 1"},
        {"two, three and four bytes", "\xC5\x81\xE2\x82\xAC\xF0\x9F\x98\x80",
         "\xC5\x81\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a Windows-1252 letter", "caf\xE9", std::string("caf") + kR},
        {"a stray continuation", "a\x80z", std::string("a") + kR + "z"},
        {"a sequence cut at the end", "x\xE2\x82", std::string("x") + kR + kR},
        {"a sequence cut by ascii",
         "\xE2"
         "a",
         std::string(kR) + "a"},
        {"overlong two bytes", "\xC0\xAF", std::string(kR) + kR},
        {"overlong three bytes", "\xE0\x80\xAF", std::string(kR) + kR + kR},
        {"a surrogate", "\xED\xA0\x80", std::string(kR) + kR + kR},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::string(kR) + kR + kR + kR},
        {"no lead byte F5", "\xF5\x80", std::string(kR) + kR},
        {"the highest and lowest allowed", "\xF4\x8F\xBF\xBF\xE0\xA0\x80",
         "\xF4\x8F\xBF\xBF\xE0\xA0\x80"},
        {"a NUL is a character", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Text already present shows that the function appends and does not overwrite.
        std::string out = "[";
        AppendAsValidUtf8(out, c.bytes);
        EXPECT_EQ(out, "[" + c.expected);
    }
}

}  // namespace
}  // namespace ecr
