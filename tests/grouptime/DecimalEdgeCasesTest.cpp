// The decimal engine at the edges the register's figures reach: the report's own calls, negative
// zero, the rounding mode's one-call life, limits of the field types and the two text routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "grouptime/DecimalEngine.h"

namespace ecr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills output buffers before a call, so that bytes the engine did not write can be told from
// results. As a character it is 'U', which starts none of the expected texts.
constexpr std::uint8_t kUntouched = 0x55;

int Size(const Bytes& bytes) {
    return static_cast<int>(bytes.size());
}

// With a result of -1 the text is not compared; the output buffer must then be untouched.
struct FieldText {
    Bytes field;
    int result;
    std::string text;
};

TEST(DecimalConvert, SignedPackedToText) {
    // A signed packed field holds two digits to a byte and a sign in its last nibble, C for plus
    // and D for minus: 00 00 12 3C is 123. A field of zero bytes only reads as 0 although it has
    // no sign, but after other digits a 0 in the sign's place is refused.
    const std::vector<FieldText> cases = {
        {{0x00, 0x00, 0x12, 0x3C}, 0, "123"},
        {{0x00, 0x00, 0x12, 0x3D}, 0, "-123"},
        {{0x00, 0x00, 0x00, 0x00}, 0, "0"},
        {{0x00, 0x00, 0x00, 0x0D}, 0, "-0"},
        {{0x00, 0x00, 0x12, 0x3E}, -1, ""},
        {{0x00, 0x0A, 0x12, 0x3C}, -1, ""},
        {{0x00, 0x00, 0x12, 0x30}, -1, ""},
        {{0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9D}, 0, "-999999999999999"},
        // Nine significant bytes are more than a value holds.
        {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C}, -1, ""},
        {Bytes(19, 0x00), 0, "0"},
        {[] {
             // Leading zero bytes do not count as significant, so this 20-byte field with 5C at
             // its end reads as 5. Twenty bytes is the longest field accepted; 21 are refused even
             // when all are zero.
             Bytes field(20, 0x00);
             field[19] = 0x5C;
             return field;
         }(),
         0, "5"},
        {Bytes(21, 0x00), -1, ""},
    };
    for (const FieldText& c : cases) {
        SCOPED_TRACE(c.text + " from " + std::to_string(c.field.size()) + " bytes");
        char text[20];
        std::memset(text, kUntouched, sizeof text);
        EXPECT_EQ(Convert("FA", c.field.data(), Size(c.field), text, sizeof text), c.result);
        if (c.result == 0) {
            EXPECT_EQ(std::string(text), c.text);
        } else {
            EXPECT_EQ(text[0], static_cast<char>(kUntouched)) << "a failed read writes nothing";
        }
    }
}

// The range ends at 2,099,999,999 on both sides, short of what 32 bits hold: 2,100,000,000 would
// fit the variable and is still refused.
TEST(DecimalConvert, SignedPackedToLongStopsAtItsWrittenRange) {
    const Bytes largest = {0x00, 0x00, 0x02, 0x09, 0x99, 0x99, 0x99, 0x9C};
    const Bytes tooLarge = {0x00, 0x00, 0x02, 0x10, 0x00, 0x00, 0x00, 0x0C};
    const Bytes mostNegative = {0x00, 0x00, 0x02, 0x09, 0x99, 0x99, 0x99, 0x9D};
    std::int32_t number = 7;
    EXPECT_EQ(Convert("FL", largest.data(), 8, &number, 4), 0);
    EXPECT_EQ(number, 2'099'999'999);
    EXPECT_EQ(Convert("FL", mostNegative.data(), 8, &number, 4), 0);
    EXPECT_EQ(number, -2'099'999'999);
    EXPECT_EQ(Convert("FL", tooLarge.data(), 8, &number, 4), -1);
}

TEST(DecimalCalculate, AddsATotalsEntryIntoTheAccumulatorInPlace) {
    Bytes total = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C};
    const Bytes count = {0x00, 0x00, 0x15, 0x0C};
    // The code gives the operation, then the formats of the first operand, the second operand and
    // the result. The total is both first operand and result here, as when entries are summed one
    // after another.
    EXPECT_EQ(Calculate("AFFF", total.data(), 7, count.data(), 4, total.data(), 7), 0);
    EXPECT_EQ(total, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x15, 0x0C}));
    const Bytes more = {0x00, 0x01, 0x50, 0x0C};
    EXPECT_EQ(Calculate("AFFF", total.data(), 7, more.data(), 4, total.data(), 7), 0);
    // 150 + 1500 = 1650, packed as 01 65 0C.
    EXPECT_EQ(total, (Bytes{0x00, 0x00, 0x00, 0x00, 0x01, 0x65, 0x0C}));
}

TEST(DecimalCalculate, AddsIntoTheSecondOperandInPlace) {
    const Bytes first = {0x00, 0x12, 0x5D};
    Bytes second = {0x00, 0x00, 0x00, 0x20, 0x0C};
    // -125 + 200 = 75: the result takes its sign from the larger magnitude, though the minus
    // operand comes first.
    EXPECT_EQ(Calculate("AFFF", first.data(), 3, second.data(), 5, second.data(), 5), 0);
    EXPECT_EQ(second, (Bytes{0x00, 0x00, 0x00, 0x07, 0x5C}));
}

TEST(DecimalCalculate, AverageOfTheReportDividesIntoFixedPointAndTimesOneStaysTheSame) {
    const Bytes amount = {0x00, 0x00, 0x12, 0x3C};
    const Bytes count = {0x00, 0x00, 0x00, 0x2C};
    Bytes quotient(16, kUntouched);
    EXPECT_EQ(Calculate("DFFR", amount.data(), 4, count.data(), 4, quotient.data(), 16), 0);
    // 123 / 2 = 61.5. The first eight bytes are the whole part as a signed packed field ending in
    // 06 1C, the last eight hold 16 decimals, starting with 50.
    const Bytes expected = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x1C,
                            0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(quotient, expected);
    const std::int16_t one = 1;
    EXPECT_EQ(Calculate("MRIR", quotient.data(), 16, &one, 2, quotient.data(), 16), 0);
    EXPECT_EQ(quotient, expected);
    std::int32_t whole = 0;
    // The whole part can be read on its own as an eight-byte signed packed field, which cuts 61.5
    // to 61.
    EXPECT_EQ(Convert("FL", quotient.data(), 8, &whole, 4), 0);
    EXPECT_EQ(whole, 61);
}

TEST(DecimalCalculate, DivisionIsCutAfterSixteenDecimalsNotRounded) {
    const Bytes hundred = {0x00, 0x10, 0x0C};
    const Bytes threeHundred = {0x00, 0x30, 0x0C};
    Bytes quotient(16);
    EXPECT_EQ(Calculate("DFFR", hundred.data(), 3, threeHundred.data(), 3, quotient.data(), 16), 0);
    EXPECT_EQ(quotient, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x33, 0x33, 0x33,
                               0x33, 0x33, 0x33, 0x33, 0x33}));
    char text[40];
    // The 40 after a text operand is the most characters it may have, not its length; the text
    // ends at its NUL. Rounding would have made the last digit a 7.
    EXPECT_EQ(Calculate("DAAA", "2", 40, "3", 40, text, sizeof text), 0);
    EXPECT_STREQ(text, "0.6666666666666666");
}

// For a refused operation the text is left empty and is not compared.
struct TextOperation {
    const char* code;
    const char* first;
    const char* second;
    int result;
    const char* text;
};

TEST(DecimalCalculate, TextResultsOfTheSignRules) {
    // Products and quotients with more than 16 integer digits are refused, while a sum just loses
    // the carry. 9999999999999999 times 1.0000000000000001 adds 0.9999999999999999 and still fits;
    // times 1.000000000000001 it adds almost 10 and does not. Likewise 1000000000000000 / 0.01
    // would need 18 digits.
    const std::vector<TextOperation> cases = {
        // Division by zero, also by a negative zero, gives the dividend.
        {"DAAA", "-12.5", "0", 0, "-12.5"},
        {"DAAA", "12.5", "-0", 0, "12.5"},
        {"DAAA", "0", "-4", 0, "-0"},
        // Equal magnitudes with a minus first operand give a negative zero.
        {"AAAA", "-5", "5", 0, "-0"},
        {"AAAA", "5", "-5", 0, "0"},
        {"SAAA", "-5", "-5", 0, "-0"},
        {"SAAA", "3", "5", 0, "-2"},
        {"SAAA", "-3", "5", 0, "-8"},
        {"MAAA", "0", "-3", 0, "-0"},
        {"MAAA", "-1.5", "-0.0000000000000001", 0, "0.0000000000000001"},
        // The product is cut after the 16th decimal.
        {"MAAA", "0.0000000000000001", "0.5", 0, "0"},
        {"MAAA", "9999999999999999", "1.0000000000000001", 0, "9999999999999999.9999999999999999"},
        {"MAAA", "9999999999999999", "1.000000000000001", -1, ""},
        {"MAAA", "99999999.99999999", "100000000.00000001", 0, "9999999999999999.9999999999999999"},
        {"DAAA", "1000000000000000", "0.01", -1, ""},
        {"DAAA", "999999999999999.9", "0.1", 0, "9999999999999999"},
        // A carry beyond the 16th integer digit is dropped.
        {"AAAA", "9999999999999999", "1.5", 0, "0.5"},
        {"XAAA", "1", "1", -1, ""},
    };
    for (const TextOperation& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.first + " " + c.second);
        char text[40];
        std::memset(text, kUntouched, sizeof text);
        EXPECT_EQ(Calculate(c.code, c.first, 40, c.second, 40, text, sizeof text), c.result);
        if (c.result == 0) {
            EXPECT_STREQ(text, c.text);
        } else {
            // A refused operation must not have started on the result.
            EXPECT_EQ(text[0], static_cast<char>(kUntouched));
        }
    }
}

TEST(DecimalCalculate, SumsIntoPackedFieldsKeepOnlyTheDigitsTheFieldHolds) {
    const Bytes largest = {0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9C};
    const Bytes one = {0x1C};
    Bytes sum(8, kUntouched);
    // 10^15 needs 16 digits: the field keeps 15, all zero, so the sum is written as zero.
    EXPECT_EQ(Calculate("AFFF", largest.data(), 8, one.data(), 1, sum.data(), 8), 0);
    // A zero sum is written as zero bytes throughout, without the sign nibble C.
    EXPECT_EQ(sum, Bytes(8, 0x00));
    const Bytes nineHundredNinetyNine = {0x99, 0x9C};
    Bytes small(2, kUntouched);
    // The same in a field of three digits: 999 + 1 = 1000 leaves 000, and the call still answers
    // 0.
    EXPECT_EQ(Calculate("AFFF", nineHundredNinetyNine.data(), 2, one.data(), 1, small.data(), 2),
              0);
    EXPECT_EQ(small, (Bytes{0x00, 0x00}));
    // A difference is not reduced: the field keeps the sign nibble of its dropped digits.
    const Bytes thousandOne = {0x01, 0x00, 0x1C};
    // 1001 - 1 = 1000 also leaves 000, but with the sign C, so a zero field can have two different
    // byte patterns.
    EXPECT_EQ(Calculate("SFFF", thousandOne.data(), 3, one.data(), 1, small.data(), 2), 0);
    EXPECT_EQ(small, (Bytes{0x00, 0x0C}));
    Bytes unsignedSum(1, kUntouched);
    const Bytes ninetyNine = {0x99};
    // 99 + 1 = 100 in an unsigned byte keeps the two digits 00.
    EXPECT_EQ(Calculate("AUFU", ninetyNine.data(), 1, one.data(), 1, unsignedSum.data(), 1), 0);
    EXPECT_EQ(unsignedSum, (Bytes{0x00}));
}

// With unsigned fields throughout, the digits are added directly, so operands may be far longer
// than the eight significant bytes of a value: here 40 nines plus 1.
TEST(DecimalCalculate, DirectUnsignedAdditionOfLongFields) {
    Bytes first(20, 0x99);
    const Bytes second = {0x01};
    Bytes sum(20, kUntouched);
    EXPECT_EQ(Calculate("AUUU", first.data(), 20, second.data(), 1, sum.data(), 20), 0);
    EXPECT_EQ(sum, Bytes(20, 0x00)) << "the carry out of the first byte is dropped";
    const Bytes a = {0x12, 0x34, 0x56};
    const Bytes b = {0x00, 0x44, 0x55};
    Bytes shortSum(2, kUntouched);
    // 123456 + 4455 = 127911. Two bytes keep the low-order 7911, and the five bytes further down
    // get leading zeros.
    EXPECT_EQ(Calculate("AUUU", a.data(), 3, b.data(), 3, shortSum.data(), 2), 0);
    EXPECT_EQ(shortSum, (Bytes{0x79, 0x11}));
    Bytes longSum(5, kUntouched);
    EXPECT_EQ(Calculate("AUUU", a.data(), 3, b.data(), 3, longSum.data(), 5), 0);
    EXPECT_EQ(longSum, (Bytes{0x00, 0x00, 0x12, 0x79, 0x11}));
    first.push_back(0x00);
    // An operand of 21 bytes is one too long.
    EXPECT_EQ(Calculate("AUUU", first.data(), 21, second.data(), 1, sum.data(), 20), -1);
    const Bytes badNibble = {0x1A};
    // A nibble above 9 is not a digit, and the unsigned format has no sign nibble that could
    // explain the A.
    EXPECT_EQ(Calculate("AUUU", a.data(), 3, badNibble.data(), 1, sum.data(), 20), -1);
}

// Conversions of unsigned fields stop at eight bytes, unlike the direct addition, which takes 20.
TEST(DecimalConvert, FieldLimitsOfTheEngine) {
    const Bytes nineBytes(9, 0x11);
    char text[40];
    EXPECT_EQ(Convert("UA", nineBytes.data(), 9, text, sizeof text), -1);
    EXPECT_EQ(Convert("UF", nineBytes.data(), 9, text, sizeof text), -1);
    Bytes wide(9);
    // It is the size of the field that is refused, not the number: 12 would need a single byte.
    EXPECT_EQ(Convert("AU", "12", 40, wide.data(), 9), -1);
    EXPECT_EQ(Convert("FU", Bytes{0x1C}.data(), 1, wide.data(), 9), -1);
    // 16 digits, the point and 14 decimals make 31 characters, the longest text accepted; one more
    // decimal is refused below.
    const std::string thirtyOne = std::string(16, '1') + "." + std::string(14, '2');
    EXPECT_EQ(Convert("AA", thirtyOne.c_str(), 40, text, sizeof text), 0);
    EXPECT_EQ(std::string(text), thirtyOne);
    // The minus does not count towards the maximum: these are 32 characters with a limit of 31.
    EXPECT_EQ(Convert("AA", ("-" + thirtyOne).c_str(), 31, text, sizeof text), 0);
    EXPECT_EQ(Convert("AA", (thirtyOne + "3").c_str(), 40, text, sizeof text), -1);
    EXPECT_EQ(Convert("AA", "123", 2, text, sizeof text), -1) << "more than the given maximum";
    // A point needs digits on both sides, and the only sign allowed is a minus.
    for (const char* rejected : {".5", "12.", "-", "1.2.3", "+1", "1a"}) {
        EXPECT_EQ(Convert("AA", rejected, 40, text, sizeof text), -1) << rejected;
    }
    // Empty text is no error but reads as zero, unlike a minus alone.
    EXPECT_EQ(Convert("AA", "", 40, text, sizeof text), 0);
    EXPECT_STREQ(text, "0");
}

TEST(DecimalConvert, DirectDigitConversions) {
    char text[6];
    std::memset(text, kUntouched, sizeof text);
    // Leading zeros are dropped before the room is checked, so the six digits 000123 fit three
    // characters.
    EXPECT_EQ(Convert("UA", Bytes{0x00, 0x01, 0x23}.data(), 3, text, 3), 0);
    EXPECT_EQ(std::string(text, 3), "123") << "no room left, so no NUL";
    EXPECT_EQ(text[3], static_cast<char>(kUntouched));
    EXPECT_EQ(Convert("UA", Bytes{0x00, 0x00}.data(), 2, text, sizeof text), 0);
    EXPECT_STREQ(text, "0");
    // Text without enough room is refused, whereas a packed field that is too short loses its
    // high-order digits: 12345 becomes 2345 below.
    EXPECT_EQ(Convert("UA", Bytes{0x12, 0x34}.data(), 2, text, 3), -1);
    Bytes packed(2, kUntouched);
    EXPECT_EQ(Convert("AU", "12345", 40, packed.data(), 2), 0);
    EXPECT_EQ(packed, (Bytes{0x23, 0x45})) << "only the low-order digits fit";
    // An unsigned field has no place for the minus.
    EXPECT_EQ(Convert("AU", "-1", 40, packed.data(), 2), -1);
}

// Convert takes a code of exactly two letters and Calculate one of exactly four; a shorter or
// longer one is refused, as is a null code.
TEST(DecimalConvert, UnknownCodesAreRefused) {
    char text[8];
    const Bytes field = {0x1C};
    EXPECT_EQ(Convert("XA", field.data(), 1, text, sizeof text), -1);
    EXPECT_EQ(Convert("FAA", field.data(), 1, text, sizeof text), -1);
    EXPECT_EQ(Convert("F", field.data(), 1, text, sizeof text), -1);
    EXPECT_EQ(Convert(nullptr, field.data(), 1, text, sizeof text), -1);
    EXPECT_EQ(Calculate("AFF", field.data(), 1, field.data(), 1, text, sizeof text), -1);
    EXPECT_EQ(Calculate("AFFFF", field.data(), 1, field.data(), 1, text, sizeof text), -1);
}

// `number` is the expected result, or 0 where the call is refused.
struct RoundingCase {
    RoundingMode mode;
    const char* code;
    const char* text;
    int result;
    std::int32_t number;
};

TEST(DecimalRoundingMode, RoundsOneIntegerResultThenCuts) {
    // kAwayFromFirstTenth looks at the first decimal only: 2.1 becomes 3, but -2.0999999999999999
    // has a 0 there and stays at -2. The range is checked after rounding: -32767.5 would become
    // -32768, which 16 bits could hold, and is refused, as is 2099999999.1 on its way to
    // 2,100,000,000.
    const std::vector<RoundingCase> cases = {
        {RoundingMode::kHalfAwayFromZero, "AL", "2.5", 0, 3},
        {RoundingMode::kHalfAwayFromZero, "AL", "2.4999999999999999", 0, 2},
        {RoundingMode::kHalfAwayFromZero, "AL", "-2.5", 0, -3},
        {RoundingMode::kAwayFromFirstTenth, "AL", "2.1", 0, 3},
        {RoundingMode::kAwayFromFirstTenth, "AL", "-2.0999999999999999", 0, -2},
        {RoundingMode::kCut, "AL", "2.9", 0, 2},
        {RoundingMode::kHalfAwayFromZero, "AI", "-32766.5", 0, -32767},
        // Rounding past the written range is refused, never wrapped to the other sign.
        {RoundingMode::kHalfAwayFromZero, "AI", "32767.5", -1, 0},
        {RoundingMode::kHalfAwayFromZero, "AI", "-32767.5", -1, 0},
        {RoundingMode::kAwayFromFirstTenth, "AL", "2099999999.1", -1, 0},
        {RoundingMode::kCut, "AL", "2099999999.9", 0, 2'099'999'999},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.text);
        // Set anew for each case, since the conversion uses the mode up.
        SetRoundingMode(c.mode);
        // A refused call leaves this zero in place, as the cases with -1 expect.
        std::int32_t number = 0;
        EXPECT_EQ(Convert(c.code, c.text, 40, &number, 4), c.result);
        EXPECT_EQ(c.code[1] == 'I' ? static_cast<std::int16_t>(number) : number, c.number);
        // The mode is used up even by a conversion refused for its range.
        EXPECT_EQ(CurrentRoundingMode(), RoundingMode::kCut);
    }
    SetRoundingMode(RoundingMode::kHalfAwayFromZero);
    std::int32_t number = 0;
    // The operands are the 32-bit numbers 5 and 2, low-order byte first; 2.5 is rounded to 3 here
    // and cut to 2 in the next call.
    EXPECT_EQ(Calculate("DLLL", "\x05\x00\x00\x00", 4, "\x02\x00\x00\x00", 4, &number, 4), 0);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(Calculate("DLLL", "\x05\x00\x00\x00", 4, "\x02\x00\x00\x00", 4, &number, 4), 0);
    EXPECT_EQ(number, 2) << "the mode acts for one call";
}

// The mode outlives a call that fails while reading or calculating, and also the direct digit
// conversion UA, which succeeds without using it. It then applies to whichever later call does
// write a result.
TEST(DecimalRoundingMode, StaysWhenACallDoesNotReachItsWritingStep) {
    char text[8];
    SetRoundingMode(RoundingMode::kAwayFromFirstTenth);
    EXPECT_EQ(Convert("FA", Bytes{0x1E}.data(), 1, text, sizeof text), -1);
    EXPECT_EQ(Convert("UA", Bytes{0x12}.data(), 1, text, sizeof text), 0);
    EXPECT_EQ(Calculate("MAAA", "9999999999", 40, "9999999999", 40, text, sizeof text), -1);
    EXPECT_EQ(CurrentRoundingMode(), RoundingMode::kAwayFromFirstTenth);
    // This call fails too, but only while writing, so it uses the mode up. It also leaves kCut for
    // the tests that follow.
    EXPECT_EQ(Convert("FA", Bytes{0x1C}.data(), 1, text, 1), -1) << "no room for the text";
    EXPECT_EQ(CurrentRoundingMode(), RoundingMode::kCut);
}

// `size` is the whole buffer, the NUL included.
struct PointCase {
    const char* text;
    int mode;
    int size;
    std::string expected;
};

TEST(DecimalInsertDecimalPoint, ImpliedDecimalsOfCountsAndAmounts) {
    // kPointAmount sets two decimals, kPointCount does the same but drops ".00". The modes 1 and 3
    // set that many decimals, and 7 acts like two. A text that has a point already stays as it is,
    // and a blank one fills the buffer with blanks up to the NUL. The room is judged by the final
    // text: 120000 as a count fits five bytes, as its ".00" is gone.
    const std::vector<PointCase> cases = {
        {"7", kPointAmount, 15, "0.07"},
        {"-7", kPointAmount, 15, "-0.07"},
        {"345", kPointAmount, 15, "3.45"},
        {"-345", kPointAmount, 15, "-3.45"},
        {"0", kPointAmount, 15, "0.00"},
        {"100", kPointCount, 15, "1"},
        {"1200", kPointCount, 15, "12"},
        {"1250", kPointCount, 15, "12.50"},
        {"0", kPointCount, 15, "0"},
        {"-300", kPointCount, 15, "-3"},
        {"5", kPointCount, 15, "0.05"},
        {"345", 1, 15, "34.5"},
        {"5", 3, 15, "0.005"},
        {"12345", 3, 15, "12.345"},
        {"345", 7, 15, "3.45"},
        {"345", kPointNone, 15, "345"},
        {"3.45", kPointAmount, 15, "3.45"},
        {"   ", kPointAmount, 6, "     "},
        {"", kPointAmount, 15, "0.00"},
        // The result and its NUL must fit, else the text is empty.
        {"12345", kPointAmount, 7, "123.45"},
        {"12345", kPointAmount, 6, ""},
        {"120000", kPointCount, 5, "1200"},
        {"1234", kPointNone, 4, ""},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in mode " + std::to_string(c.mode));
        // The filler shows a missing NUL: it would follow the result in the comparison.
        std::string dest(static_cast<std::size_t>(c.size), '#');
        InsertDecimalPoint(c.text, dest.data(), c.size, c.mode);
        EXPECT_EQ(std::string(dest.c_str()), c.expected);
    }
}

// Source and result may be the same buffer even when the text grows, as from "-5" to "-0.05".
TEST(DecimalInsertDecimalPoint, WorksInPlace) {
    char text[15] = "-5";
    InsertDecimalPoint(text, text, sizeof text, kPointAmount);
    EXPECT_STREQ(text, "-0.05");
    std::strcpy(text, "123456");
    InsertDecimalPoint(text, text, sizeof text, kPointAmount);
    EXPECT_STREQ(text, "1234.56");
    std::strcpy(text, "-1200");
    InsertDecimalPoint(text, text, sizeof text, kPointCount);
    EXPECT_STREQ(text, "-12");
}

// The line starts out as dots, so that every column PlaceRight leaves alone stays visible. The
// margin counts from the right edge, beginning at 1: with 9 the last character stands in column 32
// and eight dots follow.
std::string PlacedLine(int margin, const char* text, bool withCurrency) {
    std::string line(kWorkingLineWidth, '.');
    PlaceRight(margin, line.data(), text, withCurrency, "$");
    return line;
}

TEST(DecimalPlaceRight, RightAlignsWithTheCurrencySymbolInFront) {
    EXPECT_EQ(PlacedLine(1, "12.34", true), std::string(34, '.') + "$12.34");
    // A negative amount gets no currency symbol, although one is asked for.
    EXPECT_EQ(PlacedLine(1, "-12.34", true), std::string(34, '.') + "-12.34");
    EXPECT_EQ(PlacedLine(9, "3", false), std::string(31, '.') + "3" + std::string(8, '.'));
    EXPECT_EQ(PlacedLine(22, "41.15", true),
              std::string(13, '.') + "$41.15" + std::string(21, '.'));
    std::string line(kWorkingLineWidth, ' ');
    // The symbol may have several characters; the text keeps its place and the symbol grows to the
    // left.
    PlaceRight(14, line.data(), "7.00", true, "EUR");
    EXPECT_EQ(line, std::string(20, ' ') + "EUR7.00" + std::string(13, ' '));
}

TEST(DecimalPlaceRight, NeverWritesOutsideTheFortyColumns) {
    // With margin 35 the text ends in column 6, so only its last six digits fit; the first four
    // and the symbol are left out.
    EXPECT_EQ(PlacedLine(35, "1234567890", true), "567890" + std::string(34, '.'));
    char line[kWorkingLineWidth + 1];
    std::memset(line, '.', kWorkingLineWidth);
    line[kWorkingLineWidth] = '\0';
    // Margin 0 puts the last character one past the line, where the NUL is. The 2 is dropped and
    // the 1 stands in column 40.
    PlaceRight(0, line, "12", false, "");
    EXPECT_EQ(std::string(line), std::string(39, '.') + "1");
}

}  // namespace
}  // namespace ecr
