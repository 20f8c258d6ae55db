/*
 * Carries values between raw field bytes and DecimalValue. ReadField and WriteField pick a routine
 * by type letter; the readers gather a number as two 64-bit halves, integer and fraction, which
 * ValueOf cuts into limbs, and the writers get those halves back from MagnitudeOf. A reader
 * assigns its value only once its checks have passed, so a failed read leaves the caller's value
 * as it was. The writers count on WriteField having zeroed the destination: some return early on
 * zero, and the text writer leaves out the closing NUL.
 */
#include "grouptime/DecimalFields.h"

#include <algorithm>
#include <cstring>

#include "grouptime/DecimalPacked.h"
#include "register/LittleEndian.h"

namespace ecr::decimal {
namespace {

// The point counts here too, so both parts cannot be full at once: 16 integer digits and the point
// leave room for 14 fraction digits.
constexpr int kMaxTextCharacters = 31;
constexpr int kMaxPartDigits = 16;
constexpr int kMaxSignedFieldBytes = 20;
constexpr int kValueBytes = 8;
constexpr int kFixedPointBytes = 16;
constexpr int kMaxUnsignedBytes = 8;
constexpr std::uint64_t kMaxShort = 32'767;
// The highest number whose upper limb is 20: 20 x 100,000,000 + 99,999,999. It lies below the
// 32-bit maximum of 2,147,483,647; values between the two can be read from an L field but not
// written.
constexpr std::uint64_t kMaxLong = 2'099'999'999;
constexpr std::uint64_t kMaxLongHighLimb = 20;

bool IsSign(int nibble) {
    return nibble == kSignPlus || nibble == kSignMinus;
}

// Digits, at most one ".", 1-16 integer digits and, after a ".", 1-16 fraction digits.
int ReadText(const char* text, int maxCharacters, DecimalValue& value) {
    if (maxCharacters < 0) {
        return -1;
    }
    if (text[0] == '\0') {
        value = DecimalValue{};
        return 0;
    }
    std::uint8_t sign = kSignPlus;
    if (text[0] == '-') {
        sign = kSignMinus;
        ++text;
    }
    const int limit = std::min(maxCharacters, kMaxTextCharacters);
    Magnitude magnitude;
    int integerDigits = 0;
    int fractionDigits = 0;
    bool hasPoint = false;
    for (int i = 0; text[i] != '\0'; ++i) {
        // The test comes before the character is looked at, so a text of exactly limit characters
        // passes: its NUL ends the loop first.
        if (i == limit) {
            return -1;
        }
        const char c = text[i];
        if (c == '.' && !hasPoint) {
            hasPoint = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return -1;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (hasPoint) {
            if (++fractionDigits > kMaxPartDigits) {
                return -1;
            }
            magnitude.fraction = magnitude.fraction * 10 + digit;
        } else {
            if (++integerDigits > kMaxPartDigits) {
                return -1;
            }
            magnitude.integer = magnitude.integer * 10 + digit;
        }
    }
    // Digits are needed on both sides of a point: ".5" and "5." are both refused.
    if (integerDigits == 0 || (hasPoint && fractionDigits == 0)) {
        return -1;
    }
    // Scales the fraction to 16 places: "0.25" has gathered 25 from two digits, and 25 x 10^14
    // makes it 2,500,000,000,000,000. Without a fraction this multiplies zero.
    magnitude.fraction *= TenTo(kMaxPartDigits - fractionDigits);
    value = ValueOf(sign, magnitude);
    return 0;
}

// An F field: all zero bytes is +0; otherwise a C or D sign nibble, at most 8 significant bytes
// and digit nibbles only.
int ReadSigned(const std::uint8_t* field, int length, std::uint8_t& sign, std::uint64_t& integer) {
    if (length < 1 || length > kMaxSignedFieldBytes) {
        return -1;
    }
    const int first = FirstNonZeroByte(field, length);
    sign = kSignPlus;
    integer = 0;
    if (first == length) {
        return 0;
    }
    const std::uint8_t last = field[length - 1];
    // Only bytes from the first non-zero one on count toward the limit of eight, so a 20-byte
    // field needs at least 12 leading zero bytes. The last byte holds a digit and the sign, so it
    // is checked apart from the pure digit bytes.
    if (length - first > kValueBytes || !IsSign(LowNibble(last)) || HighNibble(last) > 9 ||
        !AllDigitNibbles(field + first, length - 1 - first)) {
        return -1;
    }
    sign = static_cast<std::uint8_t>(LowNibble(last));
    // For 00 12 3C, first is 1, the digit byte gives 12, and 12 x 10 + 3 = 123 with a plus sign.
    integer = PackedDigitsValue(field + first, length - 1 - first) * 10 +
              static_cast<std::uint64_t>(HighNibble(last));
    return 0;
}

int ReadSignedField(const std::uint8_t* field, int length, DecimalValue& value) {
    std::uint8_t sign = kSignPlus;
    std::uint64_t integer = 0;
    if (ReadSigned(field, length, sign, integer) != 0) {
        return -1;
    }
    value = ValueOf(sign, {integer, 0});
    return 0;
}

int ReadUnsignedField(const std::uint8_t* field, int length, DecimalValue& value) {
    // Leading zero bytes count here, unlike in an F field: nine bytes are refused even when the
    // first is zero.
    if (length < 1 || length > kMaxUnsignedBytes || !AllDigitNibbles(field, length)) {
        return -1;
    }
    value = ValueOf(kSignPlus, {PackedDigitsValue(field, length), 0});
    return 0;
}

// The 64-bit parameter lets the lowest 32-bit number, -2,147,483,648, be negated without overflow.
DecimalValue ValueOfInteger(std::int64_t number) {
    return ValueOf(number < 0 ? kSignMinus : kSignPlus,
                   {static_cast<std::uint64_t>(number < 0 ? -number : number), 0});
}

int ReadShortField(const std::uint8_t* field, int length, DecimalValue& value) {
    if (length < 2) {
        return -1;
    }
    value = ValueOfInteger(SignedLe16(field));
    return 0;
}

int ReadLongField(const std::uint8_t* field, int length, DecimalValue& value) {
    if (length < 4) {
        return -1;
    }
    value = ValueOfInteger(SignedLe32(field));
    return 0;
}

// The 16 bytes stand right-aligned in the field, as WriteFixedPoint leaves them: a shorter field
// has its leading zero bytes left out, a longer one must start with zero bytes.
int ReadFixedPointField(const std::uint8_t* field, int length, DecimalValue& value) {
    if (length < 1) {
        return -1;
    }
    const int excess = std::max(0, length - kFixedPointBytes);
    if (FirstNonZeroByte(field, excess) != excess) {
        return -1;
    }
    std::uint8_t form[kFixedPointBytes] = {};
    const int used = length - excess;
    // Right-aligns the field in the full form: 9 bytes land from form[7] on, the sign byte and the
    // whole fraction, while the 7 high integer bytes stay zero. A field of 8 bytes or fewer does
    // not reach the integer part, which then reads as +0.
    std::memcpy(form + kFixedPointBytes - used, field + excess, static_cast<std::size_t>(used));
    std::uint8_t sign = kSignPlus;
    std::uint64_t integer = 0;
    if (ReadSigned(form, kValueBytes, sign, integer) != 0 ||
        !AllDigitNibbles(form + kValueBytes, kValueBytes)) {
        return -1;
    }
    value = ValueOf(sign, {integer, PackedDigitsValue(form + kValueBytes, kValueBytes)});
    return 0;
}

int WriteText(const DecimalValue& value, char* dest, int length) {
    const Magnitude magnitude = MagnitudeOf(value);
    char text[36];
    int size = 0;
    if (value.sign == kSignMinus) {
        text[size++] = '-';
    }
    char reversed[kMaxPartDigits];
    int digits = 0;
    std::uint64_t integer = magnitude.integer;
    do {
        reversed[digits++] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    } while (integer != 0);
    while (digits > 0) {
        text[size++] = reversed[--digits];
    }
    if (magnitude.fraction != 0) {
        text[size++] = '.';
        std::uint64_t fraction = magnitude.fraction;
        // Fills all 16 places from the right, which keeps the zeros directly after the point: 0.05
        // becomes "0500000000000000" and is then trimmed to "05". The trimming ends at a digit
        // because the fraction is not zero.
        for (int i = kMaxPartDigits - 1; i >= 0; --i) {
            text[size + i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        size += kMaxPartDigits;
        while (text[size - 1] == '0') {
            --size;
        }
    }
    // The 1 counts the NUL, which is not copied because the byte after the text is already zero.
    // On failure dest holds only zero bytes and so reads as an empty text.
    if (size + 1 > length) {
        return -1;
    }
    std::memcpy(dest, text, static_cast<std::size_t>(size));
    return 0;
}

// The 8-byte F form of a value's integer part: 15 digits (a 16th is dropped) and the sign nibble.
void SignedForm(std::uint8_t sign, std::uint64_t integer, std::uint8_t* form) {
    // Multiplying by 10 frees the last nibble for the sign: 123 becomes 1230, packed as 12 30, and
    // a plus sign turns it into 12 3C. The remainder is taken first so that the product stays
    // within 16 digits.
    PackDigits(integer % kTenTo15 * 10, form, kValueBytes);
    form[kValueBytes - 1] |= sign;
}

int WriteSigned(const DecimalValue& value, std::uint8_t* dest, int length) {
    const Magnitude magnitude = MagnitudeOf(value);
    // Only the integer part decides: -0.5 leaves zero bytes, without a minus sign.
    if (magnitude.integer == 0) {
        return 0;
    }
    std::uint8_t form[kValueBytes];
    SignedForm(value.sign, magnitude.integer, form);
    if (length >= kValueBytes) {
        std::memcpy(dest + length - kValueBytes, form, kValueBytes);
    } else {
        // Keeps the low-order bytes: 12345 in two bytes is written as 34 5C, which reads back as
        // 345.
        std::memcpy(dest, form + kValueBytes - length, static_cast<std::size_t>(length));
    }
    return 0;
}

int WriteUnsigned(const DecimalValue& value, std::uint8_t* dest, int length) {
    if (length > kMaxUnsignedBytes) {
        return -1;
    }
    PackDigits(MagnitudeOf(value).integer, dest, length);
    return 0;
}

// The integer part of an I or L result with the rounding step of the current mode applied.
std::uint64_t RoundedInteger(Magnitude magnitude) {
    // The first eight fraction digits: .5 gives 50,000,000, so the comparisons below test the
    // first digit alone. The 1 is added to the magnitude, which moves negative numbers away from
    // zero as well: -2.5 becomes -3 when half is rounded away.
    const std::uint64_t firstLimb = magnitude.fraction / kTenTo8;
    const RoundingMode mode = CurrentRoundingMode();
    const bool awayFromZero =
        (mode == RoundingMode::kHalfAwayFromZero && firstLimb >= 50'000'000) ||
        (mode == RoundingMode::kAwayFromFirstTenth && firstLimb >= 10'000'000);
    return magnitude.integer + (awayFromZero ? 1 : 0);
}

// A rounded result beyond the written range is refused rather than wrapped.
int WriteShort(const DecimalValue& value, std::uint8_t* dest, int length) {
    const Magnitude magnitude = MagnitudeOf(value);
    if (length < 2 || magnitude.integer > kMaxShort) {
        return -1;
    }
    const std::uint64_t rounded = RoundedInteger(magnitude);
    // Tested again because rounding can pass the limit: 32,767.5 gets through the first test and
    // becomes 32,768 when half is rounded away from zero.
    if (rounded > kMaxShort) {
        return -1;
    }
    const auto number =
        static_cast<std::int16_t>(value.sign == kSignMinus ? -static_cast<std::int64_t>(rounded)
                                                           : static_cast<std::int64_t>(rounded));
    const auto bits = static_cast<std::uint16_t>(number);
    // The number goes to the front of dest, and bytes behind it stay zero; F, U and R results end
    // at the last byte instead.
    dest[0] = static_cast<std::uint8_t>(bits & 0xFF);
    dest[1] = static_cast<std::uint8_t>(bits >> 8);
    return 0;
}

int WriteLong(const DecimalValue& value, std::uint8_t* dest, int length) {
    const Magnitude magnitude = MagnitudeOf(value);
    if (length < 4 || magnitude.integer / kTenTo8 > kMaxLongHighLimb) {
        return -1;
    }
    const std::uint64_t rounded = RoundedInteger(magnitude);
    if (rounded > kMaxLong) {
        return -1;
    }
    const auto number =
        static_cast<std::int32_t>(value.sign == kSignMinus ? -static_cast<std::int64_t>(rounded)
                                                           : static_cast<std::int64_t>(rounded));
    const auto bits = static_cast<std::uint32_t>(number);
    for (int i = 0; i < 4; ++i) {
        dest[i] = static_cast<std::uint8_t>(bits >> (8 * i) & 0xFF);
    }
    return 0;
}

// The F form of the integer part (with its sign nibble whenever the value is not zero) and the
// 16 fraction digits, right-aligned; zero stays all zero bytes.
int WriteFixedPoint(const DecimalValue& value, std::uint8_t* dest, int length) {
    const Magnitude magnitude = MagnitudeOf(value);
    if (magnitude == Magnitude{}) {
        return 0;
    }
    std::uint8_t form[kFixedPointBytes];
    // The sign nibble is set even when the integer part is zero, so -0.5 keeps its sign as 0D 50
    // followed by zero bytes. A non-zero value therefore takes at least 9 bytes.
    SignedForm(value.sign, magnitude.integer, form);
    PackDigits(magnitude.fraction, form + kValueBytes, kValueBytes);
    const int first = FirstNonZeroByte(form, kFixedPointBytes);
    const int significant = kFixedPointBytes - first;
    if (significant > length) {
        return -1;
    }
    std::memcpy(dest + length - significant, form + first, static_cast<std::size_t>(significant));
    return 0;
}

}  // namespace

Magnitude MagnitudeOf(const DecimalValue& value) {
    return {value.limbs[0] * kTenTo8 + value.limbs[1], value.limbs[2] * kTenTo8 + value.limbs[3]};
}

// Both halves must be below 10^16, or their upper limb would run past eight digits. An integer
// half of 1,234,567,890 splits into limbs 12 and 34,567,890.
DecimalValue ValueOf(std::uint8_t sign, Magnitude magnitude) {
    DecimalValue value;
    value.sign = sign;
    value.limbs = {static_cast<std::uint32_t>(magnitude.integer / kTenTo8),
                   static_cast<std::uint32_t>(magnitude.integer % kTenTo8),
                   static_cast<std::uint32_t>(magnitude.fraction / kTenTo8),
                   static_cast<std::uint32_t>(magnitude.fraction % kTenTo8)};
    return value;
}

bool IsFieldType(char letter) {
    // strchr also finds the closing NUL of its string, so a NUL letter has to be ruled out first.
    return letter != '\0' && std::strchr("AFUILR", letter) != nullptr;
}

int ReadField(char type, const void* field, int length, DecimalValue& value) {
    if (field == nullptr) {
        return -1;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(field);
    switch (type) {
        case 'A':
            return ReadText(static_cast<const char*>(field), length, value);
        case 'F':
            return ReadSignedField(bytes, length, value);
        case 'U':
            return ReadUnsignedField(bytes, length, value);
        case 'I':
            return ReadShortField(bytes, length, value);
        case 'L':
            return ReadLongField(bytes, length, value);
        case 'R':
            return ReadFixedPointField(bytes, length, value);
        default:
            return -1;
    }
}

int WriteField(char type, const DecimalValue& value, void* dest, int length) {
    // An unknown letter is refused before anything is cleared, so it leaves dest untouched; a
    // value that does not fit leaves dest zeroed.
    if (dest == nullptr || length < 1 || !IsFieldType(type)) {
        return -1;
    }
    std::memset(dest, 0, static_cast<std::size_t>(length));
    auto* bytes = static_cast<std::uint8_t*>(dest);
    switch (type) {
        case 'A':
            return WriteText(value, static_cast<char*>(dest), length);
        case 'F':
            return WriteSigned(value, bytes, length);
        case 'U':
            return WriteUnsigned(value, bytes, length);
        case 'I':
            return WriteShort(value, bytes, length);
        case 'L':
            return WriteLong(value, bytes, length);
        default:
            return WriteFixedPoint(value, bytes, length);
    }
}

}  // namespace ecr::decimal
