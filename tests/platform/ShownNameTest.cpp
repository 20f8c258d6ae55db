#include "platform/ShownName.h"

#include <gtest/gtest.h>

#include <string>

namespace ecr {
namespace {

TEST(ShownName, EscapesControlCharactersAndKeepsEverythingElse) {
    struct Case {
        std::string name;
        const char* shown;
    };
    const Case cases[] = {
        {"/srv/register", "/srv/register"},
        {"till\n2", "till\\n2"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x7f\x01\x1f", "\\x7f\\x01\\x1f"},
        {"C:\\Kasse\\caf\xC3\xA9", "C:\\Kasse\\caf\xC3\xA9"},  // backslashes and UTF-8 as they are
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownName(c.name), c.shown);
    }
}

}  // namespace
}  // namespace ecr
