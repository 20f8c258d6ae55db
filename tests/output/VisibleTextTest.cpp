// Register bytes on their way to a terminal or a text file: every control byte shows as one
// visible character, every other byte as the character it is.
#include "output/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

#include "output/LineStore.h"
#include "output/TextExport.h"
#include "platform/Cp1252.h"

namespace ecr {
namespace {

std::string Utf8Of(std::string_view cp1252) {
    std::string out;
    AppendVisibleUtf8(out, cp1252);
    return out;
}

std::string Cp1252Of(std::string_view cp1252) {
    std::string out;
    AppendVisibleCp1252(out, cp1252);
    return out;
}

TEST(VisibleText, ControlBytesShowAsOneVisibleCharacter) {
    struct Case {
        std::string bytes;
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {std::string("\x00", 1), "\xE2\x90\x80", "?"},   // NUL: U+2400
        {"\x09", "\xE2\x90\x89", "?"},                   // TAB inside a text: U+2409
        {"\x0A\x0D", "\xE2\x90\x8A\xE2\x90\x8D", "??"},  // LF, CR: U+240A, U+240D
        {"\x1B[2J", "\xE2\x90\x9B[2J", "?[2J"},          // ESC: U+241B
        {"\x1F", "\xE2\x90\x9F", "?"},                   // the last C0 byte: U+241F
        {"\x7F", "\xE2\x90\xA1", "?"},                   // DEL: U+2421
        {"\x81\x8D\x8F\x90\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
         "?????"},  // undefined: U+FFFD
        {"\x80\x9F\xA0\xE9", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xA9",
         "\x80\x9F\xA0\xE9"},  // euro, Y diaeresis, NBSP, e acute
        {" ~", " ~", " ~"},
        {"", "", ""},
        {"TOTAL \x1B 5.00\x0D", "TOTAL \xE2\x90\x9B 5.00\xE2\x90\x8D", "TOTAL ? 5.00?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cp1252ToUtf8(c.bytes));
        EXPECT_EQ(Utf8Of(c.bytes), c.utf8);
        EXPECT_EQ(Cp1252Of(c.bytes), c.cp1252);
    }
}

// Whatever the byte, one character comes out, and none is a control of C0, DEL or C1: columns
// of fixed width stay in line.
TEST(VisibleText, EveryByteGivesOneCharacterThatIsNoControl) {
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string byte(1, static_cast<char>(value));
        const std::string utf8 = Utf8Of(byte);
        const std::string back = Utf8ToCp1252(utf8);
        ASSERT_FALSE(utf8.empty());
        const auto lead = static_cast<unsigned char>(utf8[0]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        EXPECT_EQ(utf8.size(), length);
        const std::string picture = Cp1252ToUtf8(byte);
        if (picture == utf8) {
            // Shown as itself: a printable character, which reads back as the byte.
            EXPECT_TRUE(value >= 0x20 && value != 0x7F) << utf8;
            EXPECT_FALSE(utf8.size() == 2 && lead == 0xC2 &&
                         static_cast<unsigned char>(utf8[1]) < 0xA0)
                << "a C1 code point";
            EXPECT_EQ(back, byte);
            EXPECT_EQ(Cp1252Of(byte), byte);
        } else {
            // A control picture (U+24xx) or U+FFFD.
            EXPECT_TRUE(lead == 0xE2 || lead == 0xEF) << utf8;
            EXPECT_EQ(Cp1252Of(byte), "?");
        }
    }
}

// The window's Export to Text writes the stand-in too: a line of the file is a line of the list.
TEST(VisibleText, TheTextExportShowsControlBytes) {
    LineStore lines(2);
    lines.AppendRow("1", "CASH\x1B[2J\x0D\x0A 5.00");
    lines.AppendRow("2", "\x7F\x09\x81\x80");
    EXPECT_EQ(TextExportBytes(lines), "CASH?[2J?? 5.00\r\n???\x80\r\n");
}

}  // namespace
}  // namespace ecr
