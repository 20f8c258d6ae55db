#pragma once
// The packed-decimal engine behind every count and amount of the register's reports: conversion
// between six field types, fixed-point arithmetic with 16 integer and 16 fraction digits, and the
// two text routines that finish a report column. No call allocates and none keeps state, apart
// from the rounding mode.
//
// Field types, by the letter used in the codes:
//   A  decimal text ending in a NUL: optional "-", 1-16 integer digits, optionally "." and 1-16
//      fraction digits. As a source its length is the most characters after the sign (never
//      more than 31 are accepted); as a destination, the bytes available including the NUL.
//   F  signed packed decimal, most significant byte first, last nibble the sign (C plus, D minus);
//      a field of zero bytes only is zero. At most 8 significant bytes (15 digits); the field
//      itself up to 20 bytes.
//   U  unsigned packed decimal, 1-8 bytes.
//   I  16-bit signed little-endian integer.
//   L  32-bit signed little-endian integer.
//   R  fixed point, 16 bytes: an 8-byte F integer part, then 16 fraction digits as 8 U bytes.
//      The 16 bytes stand right-aligned: a field may leave out leading zero bytes or add more.
//
// Results are 0 for success and -1 for failure: an invalid digit or sign nibble, a text with other
// characters, a result too long for its destination, an integer part beyond 16 digits after a
// multiplication or division, an unknown code letter. A destination shorter than the written form
// of an F or U field is not a failure: the high digits are dropped.
#include <array>
#include <cstdint>

namespace ecr {

// Sign nibbles as they stand in F fields; also the sign of a DecimalValue.
inline constexpr std::uint8_t kSignPlus = 0x0C;
inline constexpr std::uint8_t kSignMinus = 0x0D;

// The form every calculation is done in: a sign and four limbs of eight decimal digits each
// (0 ... 99,999,999). limbs[0] holds integer digits 9-16 (counted from the decimal point),
// limbs[1] integer digits 1-8, limbs[2] fraction digits 1-8 (the first fraction digit is its most
// significant digit), limbs[3] fraction digits 9-16.
struct DecimalValue {
    std::uint8_t sign = kSignPlus;
    std::array<std::uint32_t, 4> limbs{};
};

// How I and L results take a fraction: 1 rounds half away from zero, 2 cuts it off, 4 rounds away
// from zero when the first fraction digit is 1 or more. Process-wide; starts at 1 and is set to 2
// by every Convert and Calculate that reaches its writing step.
enum class RoundingMode : std::uint8_t {
    kHalfAwayFromZero = 1,
    kCut = 2,
    kAwayFromFirstTenth = 4,
};
RoundingMode CurrentRoundingMode();
void SetRoundingMode(RoundingMode mode);

// Converts source to dest by a two-letter code, source type then destination type ("FA": signed
// packed to text). "UA" and "AU" are direct digit conversions. The destination is cleared to zero
// bytes before it is written; an invalid source leaves it untouched. 0 or -1.
int Convert(const char* code, const void* source, int sourceLength, void* dest, int destLength);

// Operates by a four-letter code: "A" add, "S" subtract, "M" multiply or "D" divide, then the type
// letters of the first operand, the second operand and the result ("AFFF", "DFFR"). "AUUU" is a
// direct addition of unsigned packed fields of up to 20 bytes. Both operands are copied before the
// destination is written, so dest may be one of them. Division by zero gives the dividend.
// 0 or -1.
int Calculate(const char* code, const void* first, int firstLength, const void* second,
              int secondLength, void* dest, int destLength);

// Modes of InsertDecimalPoint: kPointCount and kPointAmount put two decimals in, kPointCount then
// drops a ".00"; kPointNone leaves the text as it is; 1 and 3 give one and three decimals; any
// other value gives two.
inline constexpr int kPointCount = 'b';
inline constexpr int kPointAmount = 'c';
inline constexpr int kPointNone = 0;

// Turns a digit text with implied decimals into a number text in dest ("345" with two decimals
// gives "3.45", "5" gives "0.05", "-7" gives "-0.07"). A text of blanks only gives destSize - 1
// blanks; a text that already holds "." is copied unchanged. A result that does not fit destSize
// with its NUL leaves dest empty.
void InsertDecimalPoint(const char* text, char* dest, int destSize, int mode);

// Columns of the report's working line.
inline constexpr int kWorkingLineWidth = 40;

// Copies text (without its NUL) into line, positions 0-39, so that its last character lands at
// position 40 - margin. With withCurrency, and only when the text does not begin with "-",
// currencySymbol (up to three characters) goes directly in front of it. Nothing else of the line
// changes; characters that would fall outside positions 0-39 are left out.
void PlaceRight(int margin, char* line, const char* text, bool withCurrency,
                const char* currencySymbol);

}  // namespace ecr
