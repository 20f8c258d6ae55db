#include "journal/LineTranslation.h"

#include <gtest/gtest.h>

#include <string>

namespace ecr::journal {
namespace {

// Every length up to a whole journal line, with the register's two bytes at every place: the
// translation works in blocks of sixteen and eight bytes and must treat each byte alike.
TEST(TranslateJournalText, ChangesTheTwoBytesWhereverTheyStand) {
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'a');
            for (std::size_t i = 0; i < length; ++i) {
                text[i] = static_cast<char>('A' + i % 26);
            }
            std::string expected = text;
            text[at] = '\xAC';
            expected[at] = '\x80';
            EXPECT_FALSE(TranslateJournalText(text.data(), text.size())) << length << " " << at;
            EXPECT_EQ(text, expected) << length << " " << at;

            text[at] = '\x14';
            text[length - 1 - at] = '\x14';
            expected[at] = ' ';
            expected[length - 1 - at] = ' ';
            EXPECT_TRUE(TranslateJournalText(text.data(), text.size())) << length << " " << at;
            EXPECT_EQ(text, expected) << length << " " << at;
        }
    }
}

// A line field's double-width mark counts up to the line's NUL only: a mark after it is no part
// of the line, whichever block of the field either lies in.
TEST(TranslateJournalField, TellsTheDoubleWidthMarkOfTheLineAlone) {
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string field(40, 'x');
            if (length < 40) {
                field[length] = '\0';
            }
            if (at == length) {
                continue;  // the NUL's place
            }
            field[at] = '\x14';
            std::string line(40, '\0');
            bool doubleWidth = false;
            EXPECT_EQ(TranslateJournalField(field.data(), line.data(), doubleWidth), length);
            EXPECT_EQ(doubleWidth, at < length) << length << " " << at;
            std::string expected(length, 'x');
            if (at < length) {
                expected[at] = ' ';
            }
            EXPECT_EQ(line.substr(0, length), expected) << length << " " << at;
        }
    }
}

TEST(TranslateJournalText, LeavesEveryOtherByteAlone) {
    std::string text;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != 0x14 && byte != 0xAC) {
            text.push_back(static_cast<char>(byte));
        }
    }
    const std::string before = text;
    EXPECT_FALSE(TranslateJournalText(text.data(), text.size()));
    EXPECT_EQ(text, before);
    // A translated byte stays as it is when translated again.
    std::string translated = "\x80 \x80 ";
    EXPECT_FALSE(TranslateJournalText(translated.data(), translated.size()));
    EXPECT_EQ(translated, "\x80 \x80 ");
}

}  // namespace
}  // namespace ecr::journal
