#include "stock/StockDigits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "sample/Bytes.h"

namespace ecr::stock {
namespace {

using sample::Bcd;

// The conversion asks for two characters a byte, so 64 characters serve fields of up to 32 bytes.
// A negative length means failure and becomes a text that no field can give.
std::string DigitText(const std::vector<std::uint8_t>& field) {
    char text[64];
    const int length = BcdDigitText(field.data(), field.size(), text, sizeof text);
    return length < 0 ? "<failed>" : std::string(text, static_cast<std::size_t>(length));
}

TEST(BcdDigitText, DigitsWithoutLeadingZerosAndTheSignNibble) {
    struct Case {
        std::vector<std::uint8_t> field;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0, 0, 0x01, 0x23}, "123"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, "0"},
        {{0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x78}, "123456789012345678"},
        {{0x00, 0x05, 0x00}, "500"},
        {{0x00, 0x01, 0x25, 0x0D}, "-1250"},
        {{0x00, 0x00, 0x00, 0x0D}, "-"},
        {{0x00, 0x00, 0x00, 0x0C}, "0"},
        {{0x00, 0x00, 0x12, 0x5F}, "125"},
        {{0x1A, 0x00}, "1:00"},       // a nibble above 9 elsewhere is a character
        {{0x0B, 0xC0}, ";<0"},        // and ends the leading zeros
        {{0x00, 0x0D, 0x00}, "=00"},  // D is a sign only in the last low nibble
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigitText(c.field), c.text);
    }
}

TEST(BcdDigitText, FailsWithoutRoomForTwoCharactersABytes) {
    const std::uint8_t field[9] = {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x78};
    char text[20] = {};
    // Nine bytes need 18 characters: 17 fail and leave the first character as it was, 18 suffice
    // without a closing NUL. A field of no bytes fails whatever the room.
    EXPECT_EQ(BcdDigitText(field, 9, text, 17), -1);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(BcdDigitText(field, 9, text, 18), 18);
    EXPECT_EQ(BcdDigitText(field, 0, text, 20), -1);
}

TEST(StockCount, CountFieldToHundredthsAndItsText) {
    struct Case {
        std::vector<std::uint8_t> field;
        int count;
        std::string text;
    };
    // The last low nibble is either a digit or a sign, so four bytes hold eight digits unsigned
    // but seven signed: 99 99 99 99 gives 999999.99, 99 99 99 9D only -99999.99.
    const std::vector<Case> cases = {
        {{0x00, 0x00, 0x12, 0x50}, 1250, "12.50"},
        {{0x00, 0x00, 0x00, 0x07}, 7, "0.07"},
        {{0x00, 0x00, 0x00, 0x5D}, -5, "-0.05"},
        {{0x00, 0x01, 0x25, 0x0D}, -1250, "-12.50"},
        {{0x00, 0x00, 0x00, 0x0D}, 0, "0.00"},
        {{0x00, 0x00, 0x00, 0x00}, 0, "0.00"},
        {{0x99, 0x99, 0x99, 0x99}, 99999999, "999999.99"},
        {{0x99, 0x99, 0x99, 0x9D}, -9999999, "-99999.99"},
        {{0x00, 0x01, 0x25, 0x0C}, 1250, "12.50"},
        {{0x1A, 0x00, 0x00, 0x00}, 1, "0.01"},  // "1:000000" reads as 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StockCount(c.field.data()), c.count);
        char text[kCountTextRoom];
        EXPECT_EQ(CountText(c.count, text), c.text);
    }
}

// The count is the digit text read as a decimal integer, for every kind of nibble.
TEST(StockCount, IsTheDigitTextReadAsAnInteger) {
    // The fixed seed makes each run test the same fields, so a failure can be repeated.
    std::mt19937 random(3);
    for (int i = 0; i < 100000; ++i) {
        std::uint8_t field[4];
        for (std::uint8_t& byte : field) {
            // Mostly digits, sometimes any nibble.
            byte = static_cast<std::uint8_t>(
                random() % 8 == 0 ? random() % 256 : Bcd(static_cast<int>(random() % 100)));
        }
        if (random() % 3 == 0) {
            field[3] =
                static_cast<std::uint8_t>((field[3] & 0xF0) | (random() % 2 == 0 ? 0x0D : 0x0C));
        }
        // Four bytes give at most eight characters, so the zeroed ninth ends the text for atoi,
        // which stops at the first character that is no digit and gives 0 for a lone "-".
        char text[9] = {};
        BcdDigitText(field, 4, text, 8);
        EXPECT_EQ(StockCount(field), std::atoi(text)) << text;
    }
}

TEST(StockCount, NonNegativeTextsAreThePatternsOwn) {
    // The pattern serves only counts from 0 up: for -5 it would print "0.-5".
    for (int count : {0, 1, 9, 10, 99, 100, 101, 123456, 99999999, 2147483647}) {
        char text[kCountTextRoom];
        EXPECT_EQ(CountText(count, text), Format("%d.%02d", count / 100, count % 100));
    }
    // The smallest int has no positive counterpart, so negating it as an int would overflow.
    char text[kCountTextRoom];
    EXPECT_EQ(CountText(-2147483647 - 1, text), "-21474836.48");
}

}  // namespace
}  // namespace ecr::stock
