#include "platform/ShownName.h"

#include <gtest/gtest.h>

#include <string>

namespace ecr {
namespace {

TEST(ShownName, WritesOutEveryControlCharacterAndStrayByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"a plain path", "/srv/shop 1/", "/srv/shop 1/"},
        {"a Windows path keeps its backslashes", "C:\\shops\\shop1", "C:\\shops\\shop1"},
        {"line feed, tab, carriage return", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"escape, the other C0 bytes and DEL", std::string("\x1b[2J\x01\x1f\x7f\0z", 9),
         "\\x1b[2J\\x01\\x1f\\x7f\\x00z"},
        {"C1 characters, first and last", "\xC2\x80x\xC2\x9B", "\\xc2\\x80x\\xc2\\x9b"},
        {"letters beyond ASCII stay",
         "K\xC3\xB8"
         "ge \xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80",
         "K\xC3\xB8"
         "ge \xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a Windows-1252 letter", "caf\xE9", "caf\\xe9"},
        {"a stray continuation", "a\x85z", "a\\x85z"},
        {"a sequence cut at the end", "x\xE2\x82", "x\\xe2\\x82"},
        {"a lone C2 at the end", "x\xC2", "x\\xc2"},
        {"an overlong line feed", "\xC0\x8A", "\\xc0\\x8a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownName(c.bytes), c.shown);
    }
}

}  // namespace
}  // namespace ecr
