#pragma once
// What the packed-decimal engine must give, worked out another way: every value as one exact
// number in a 128-bit integer (the magnitude in units of 10^-16, so 16 integer and 16 fraction
// digits stay below 10^32), every field read and written by the documented layout, the
// operations done in that integer. Each answer is the result code and the whole destination
// after the call; "unknown" where the documentation leaves the case to the engine (U fields over
// 8 bytes, F fields over 20, fields too short to hold their type, empty destinations).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grouptime/DecimalEngine.h"

namespace ecr::fuzz::decimal_oracle {

using u128 = unsigned __int128;

constexpr u128 TenTo(int exponent) {
    u128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

inline constexpr u128 kUnit = TenTo(16);   // 1 in the magnitude's units
inline constexpr u128 kLimit = TenTo(32);  // 16 integer digits and 16 fraction digits

struct Exact {
    bool negative = false;
    u128 magnitude = 0;
};

enum class Verdict { Value, Invalid, Unknown };

struct Reading {
    Verdict verdict;
    Exact value;
};

inline Reading Valid(bool negative, u128 magnitude) {
    return {Verdict::Value, {negative, magnitude}};
}
inline constexpr Reading kInvalid{Verdict::Invalid, {}};
inline constexpr Reading kUnknown{Verdict::Unknown, {}};

inline bool DigitNibbles(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (byte >> 4 > 9 || (byte & 0x0F) > 9) {
            return false;
        }
    }
    return true;
}

inline u128 DigitsOf(std::span<const std::uint8_t> bytes) {
    u128 value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value * 100 + (byte >> 4) * 10 + (byte & 0x0F);
    }
    return value;
}

// An F field's integer and sign: all zero bytes are +0; otherwise a C or D last nibble, digit
// nibbles before it and at most 8 bytes from the first that is not zero.
inline Reading ReadSignedInteger(std::span<const std::uint8_t> field) {
    std::size_t first = 0;
    while (first < field.size() && field[first] == 0) {
        ++first;
    }
    if (first == field.size()) {
        return Valid(false, 0);
    }
    const std::uint8_t last = field.back();
    const int sign = last & 0x0F;
    if ((sign != kSignPlus && sign != kSignMinus) || field.size() - first > 8 || last >> 4 > 9 ||
        !DigitNibbles(field.subspan(first, field.size() - 1 - first))) {
        return kInvalid;
    }
    const u128 integer =
        DigitsOf(field.subspan(first, field.size() - 1 - first)) * 10 + (last >> 4);
    return Valid(sign == kSignMinus, integer);
}

// "-", 1-16 integer digits, "." and 1-16 fraction digits, at most `most` characters after the
// sign (never more than 31); the empty text is +0.
inline Reading ReadText(const char* text, int most) {
    if (most < 0) {
        return kUnknown;
    }
    std::string rest(text);
    if (rest.empty()) {
        return Valid(false, 0);
    }
    const bool negative = rest.front() == '-';
    if (negative) {
        rest.erase(0, 1);
    }
    if (rest.size() > static_cast<std::size_t>(std::min(most, 31))) {
        return kInvalid;
    }
    const std::size_t point = rest.find('.');
    const std::string integer = rest.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : rest.substr(point + 1);
    auto digitsOnly = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (integer.empty() || integer.size() > 16 || !digitsOnly(integer) ||
        (point != std::string::npos && (fraction.empty() || fraction.size() > 16)) ||
        !digitsOnly(fraction)) {
        return kInvalid;
    }
    u128 magnitude = 0;
    for (const char c : integer + fraction + std::string(16 - fraction.size(), '0')) {
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    return Valid(negative, magnitude);
}

inline Reading ReadInteger(std::int64_t number) {
    const bool negative = number < 0;
    return Valid(negative, static_cast<u128>(negative ? -number : number) * kUnit);
}

// A field of `type`; for A, `field` is the text with its NUL and `length` the most characters.
inline Reading ReadExact(char type, std::span<const std::uint8_t> field, int length) {
    switch (type) {
        case 'A':
            return ReadText(reinterpret_cast<const char*>(field.data()), length);
        case 'F': {
            if (field.empty() || field.size() > 20) {
                return kUnknown;
            }
            Reading read = ReadSignedInteger(field);
            read.value.magnitude *= kUnit;
            return read;
        }
        case 'U':
            if (field.empty() || field.size() > 8) {
                return kUnknown;
            }
            return DigitNibbles(field) ? Valid(false, DigitsOf(field) * kUnit) : kInvalid;
        case 'I':
            if (field.size() < 2) {
                return kUnknown;
            }
            return ReadInteger(static_cast<std::int16_t>(field[0] | field[1] << 8));
        case 'L':
            if (field.size() < 4) {
                return kUnknown;
            }
            return ReadInteger(static_cast<std::int32_t>(
                static_cast<std::uint32_t>(field[0]) | static_cast<std::uint32_t>(field[1]) << 8 |
                static_cast<std::uint32_t>(field[2]) << 16 |
                static_cast<std::uint32_t>(field[3]) << 24));
        case 'R': {
            // 16 bytes right-aligned: fewer leave out leading zero bytes, more add zero bytes.
            if (field.empty()) {
                return kUnknown;
            }
            std::uint8_t form[16] = {};
            const std::size_t used = std::min<std::size_t>(field.size(), 16);
            for (std::size_t i = 0; i + used < field.size(); ++i) {
                if (field[i] != 0) {
                    return kInvalid;
                }
            }
            std::memcpy(form + 16 - used, field.data() + field.size() - used, used);
            Reading read = ReadSignedInteger(std::span(form, 8));
            if (read.verdict != Verdict::Value || !DigitNibbles(std::span(form + 8, 8))) {
                return kInvalid;
            }
            read.value.magnitude = read.value.magnitude * kUnit + DigitsOf(std::span(form + 8, 8));
            return read;
        }
        default:
            return kInvalid;
    }
}

// The result code, the whole destination (empty where the documentation does not say what it
// holds), and whether the call reached its writing step (which leaves the rounding mode at
// kCut); nothing when unknown.
struct Outcome {
    int result;
    std::vector<std::uint8_t> dest;
    bool wrote = true;
};

inline bool FieldLetters(const char* letters) {
    for (; *letters != '\0'; ++letters) {
        if (std::string_view("AFUILR").find(*letters) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

inline void PackInto(u128 value, std::uint8_t* bytes, int length) {
    for (int i = length - 1; i >= 0; --i) {
        const auto pair = static_cast<int>(value % 100);
        value /= 100;
        bytes[i] = static_cast<std::uint8_t>((pair / 10) << 4 | pair % 10);
    }
}

// The 8-byte F form of an integer part: its last 15 digits and the sign nibble.
inline void SignedForm(bool negative, u128 integer, std::uint8_t* form) {
    PackInto(integer % TenTo(15) * 10, form, 8);
    form[7] = static_cast<std::uint8_t>(form[7] | (negative ? kSignMinus : kSignPlus));
}

inline std::optional<Outcome> WriteExact(char type, const Exact& value, int length,
                                         RoundingMode mode) {
    if (length < 1) {
        return std::nullopt;
    }
    Outcome out{0, std::vector<std::uint8_t>(static_cast<std::size_t>(length), 0)};
    const u128 integer = value.magnitude / kUnit;
    const u128 fraction = value.magnitude % kUnit;
    auto refused = [&out] {
        out.result = -1;
        return out;
    };
    switch (type) {
        case 'A': {
            std::string text = value.negative ? "-" : "";
            std::string digits;
            for (u128 rest = integer; digits.empty() || rest != 0; rest /= 10) {
                digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
            }
            text += digits;
            if (fraction != 0) {
                std::string decimals;
                for (u128 rest = fraction; decimals.size() < 16; rest /= 10) {
                    decimals.insert(decimals.begin(),
                                    static_cast<char>('0' + static_cast<int>(rest % 10)));
                }
                text += "." + decimals.substr(0, decimals.find_last_not_of('0') + 1);
            }
            if (text.size() + 1 > out.dest.size()) {
                return refused();
            }
            std::memcpy(out.dest.data(), text.data(), text.size());
            return out;
        }
        case 'F': {
            if (integer == 0) {
                return out;
            }
            std::uint8_t form[8];
            SignedForm(value.negative, integer, form);
            const int kept = std::min(length, 8);
            std::memcpy(out.dest.data() + length - kept, form + 8 - kept,
                        static_cast<std::size_t>(kept));
            return out;
        }
        case 'U':
            if (length > 8) {
                return std::nullopt;
            }
            PackInto(integer, out.dest.data(), length);
            return out;
        case 'I':
        case 'L': {
            const bool isShort = type == 'I';
            if (length < (isShort ? 2 : 4)) {
                return std::nullopt;
            }
            const u128 most = isShort ? 32'767 : 2'099'999'999;
            const bool roundsUp =
                (mode == RoundingMode::kHalfAwayFromZero && fraction >= kUnit / 2) ||
                (mode == RoundingMode::kAwayFromFirstTenth && fraction >= kUnit / 10);
            const u128 rounded = integer + (roundsUp ? 1 : 0);
            if ((isShort ? integer > most : integer >= 2'100'000'000) || rounded > most) {
                return refused();
            }
            const auto number = static_cast<std::int64_t>(rounded) * (value.negative ? -1 : 1);
            const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(number));
            for (int i = 0; i < (isShort ? 2 : 4); ++i) {
                out.dest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
            return out;
        }
        case 'R': {
            if (value.magnitude == 0) {
                return out;
            }
            std::uint8_t form[16];
            SignedForm(value.negative, integer, form);
            PackInto(fraction, form + 8, 8);
            int first = 0;
            while (form[first] == 0) {
                ++first;
            }
            const int significant = 16 - first;
            if (significant > length) {
                return refused();
            }
            std::memcpy(out.dest.data() + length - significant, form + first,
                        static_cast<std::size_t>(significant));
            return out;
        }
        default:
            return refused();
    }
}

// The exact product cut after the 16th fraction digit; nothing past 16 integer digits.
inline std::optional<u128> Product(u128 a, u128 b) {
    const u128 ai = a / kUnit, af = a % kUnit, bi = b / kUnit, bf = b % kUnit;
    if (ai * bi >= kUnit) {
        return std::nullopt;
    }
    const u128 product = ai * bi * kUnit + ai * bf + af * bi + af * bf / kUnit;
    return product < kLimit ? std::optional(product) : std::nullopt;
}

// The exact quotient cut after the 16th fraction digit; nothing past 16 integer digits.
inline std::optional<u128> Quotient(u128 a, u128 b) {
    u128 quotient = a / b;
    if (quotient >= kUnit) {
        return std::nullopt;
    }
    u128 rest = a % b;
    for (int digit = 0; digit < 16; ++digit) {
        rest *= 10;
        quotient = quotient * 10 + rest / b;
        rest %= b;
    }
    return quotient;
}

// What "<operation><first><second><result>" gives (not the direct "AUUU").
inline std::optional<Outcome> Calculation(const char* code, std::span<const std::uint8_t> first,
                                          int firstLength, std::span<const std::uint8_t> second,
                                          int secondLength, std::span<const std::uint8_t> dest,
                                          RoundingMode mode) {
    const std::vector<std::uint8_t> untouched(dest.begin(), dest.end());
    if (!FieldLetters(code + 1)) {
        return Outcome{-1, untouched, false};
    }
    const Reading a = ReadExact(code[1], first, firstLength);
    const Reading b = ReadExact(code[2], second, secondLength);
    if (a.verdict == Verdict::Unknown || b.verdict == Verdict::Unknown) {
        return std::nullopt;
    }
    if (a.verdict == Verdict::Invalid || b.verdict == Verdict::Invalid) {
        return Outcome{-1, untouched, false};
    }
    const char operation = code[0];
    Exact result;
    bool addition = false;
    if (operation == 'A' || operation == 'S') {
        addition = (operation == 'A') == (a.value.negative == b.value.negative);
        if (addition) {
            result = {a.value.negative, (a.value.magnitude + b.value.magnitude) % kLimit};
        } else if (a.value.magnitude >= b.value.magnitude) {
            result = {a.value.negative, a.value.magnitude - b.value.magnitude};
        } else {
            result = {!a.value.negative, b.value.magnitude - a.value.magnitude};
        }
    } else if (operation == 'M' || operation == 'D') {
        const bool negative = a.value.negative != b.value.negative;
        std::optional<u128> magnitude;
        if (operation == 'M') {
            magnitude = Product(a.value.magnitude, b.value.magnitude);
        } else if (b.value.magnitude == 0) {
            magnitude = a.value.magnitude;  // a zero divisor counts as +1
        } else {
            magnitude = Quotient(a.value.magnitude, b.value.magnitude);
        }
        if (!magnitude) {
            return Outcome{-1, untouched, false};
        }
        result = {operation == 'D' && b.value.magnitude == 0 ? a.value.negative : negative,
                  *magnitude};
    } else {
        return Outcome{-1, untouched, false};
    }
    const char type = code[3];
    const int length = static_cast<int>(dest.size());
    const int digits = 2 * length - (type == 'F' ? 1 : 0);
    if (addition && (type == 'F' || type == 'U') && digits >= 1 && digits < 16) {
        result.magnitude =
            result.magnitude / kUnit % TenTo(digits) * kUnit + result.magnitude % kUnit;
    }
    return WriteExact(type, result, length, mode);
}

// What "<source><destination>" gives (not the direct "UA" and "AU").
inline std::optional<Outcome> Conversion(const char* code, std::span<const std::uint8_t> source,
                                         int sourceLength, std::span<const std::uint8_t> dest,
                                         RoundingMode mode) {
    const std::vector<std::uint8_t> untouched(dest.begin(), dest.end());
    if (!FieldLetters(code)) {
        return Outcome{-1, untouched, false};
    }
    const Reading read = ReadExact(code[0], source, sourceLength);
    if (read.verdict == Verdict::Unknown) {
        return std::nullopt;
    }
    if (read.verdict == Verdict::Invalid) {
        return Outcome{-1, untouched, false};
    }
    return WriteExact(code[1], read.value, static_cast<int>(dest.size()), mode);
}

// The direct codes work on the digits and never reach the writing step.

// "UA": the digits of a U field of 1-8 bytes without leading zeros ("0" for none), a NUL after
// them where the destination has room.
inline std::optional<Outcome> UnsignedAsText(std::span<const std::uint8_t> field, int destLength) {
    if (field.empty() || field.size() > 8 || destLength < 1) {
        return std::nullopt;
    }
    Outcome out{-1, {}, false};
    if (!DigitNibbles(field)) {
        return out;  // the destination is not documented then
    }
    std::string text;
    for (u128 rest = DigitsOf(field); text.empty() || rest != 0; rest /= 10) {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    }
    if (text.size() > static_cast<std::size_t>(destLength)) {
        return out;
    }
    out.result = 0;
    out.dest.assign(static_cast<std::size_t>(destLength), 0);
    std::memcpy(out.dest.data(), text.data(), text.size());
    return out;
}

// "AU": a text of digits only, at most `most` of them (never more than 31), right-aligned in a
// destination of 1-8 bytes that keeps the low-order digits.
inline std::optional<Outcome> TextAsUnsigned(const char* text, int most, int destLength) {
    if (most < 0 || destLength < 1 || destLength > 8) {
        return std::nullopt;
    }
    const std::string digits(text);
    Outcome out{-1, {}, false};
    if (digits.size() > static_cast<std::size_t>(std::min(most, 31)) ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return out;
    }
    u128 value = 0;
    for (const char c : digits) {
        value = (value * 10 + static_cast<unsigned>(c - '0')) % TenTo(16);
    }
    out.result = 0;
    out.dest.assign(static_cast<std::size_t>(destLength), 0);
    PackInto(value % TenTo(2 * destLength), out.dest.data(), destLength);
    return out;
}

// "AUUU": the sum of two U fields of 1-20 bytes, the carry out of the longer one dropped, right-
// aligned in the destination, which keeps the last bytes; worked out where 19 bytes hold it.
inline std::optional<Outcome> UnsignedSum(std::span<const std::uint8_t> first,
                                          std::span<const std::uint8_t> second, int destLength) {
    const std::size_t longer = std::max(first.size(), second.size());
    if (first.empty() || second.empty() || longer > 19 || destLength < 1) {
        return std::nullopt;
    }
    Outcome out{-1, {}, false};
    if (!DigitNibbles(first) || !DigitNibbles(second)) {
        return out;  // the destination is not documented then
    }
    const u128 sum = (DigitsOf(first) + DigitsOf(second)) % TenTo(2 * static_cast<int>(longer));
    out.result = 0;
    out.dest.assign(static_cast<std::size_t>(destLength), 0);
    const int kept = std::min(destLength, static_cast<int>(longer));
    std::vector<std::uint8_t> packed(longer);
    PackInto(sum, packed.data(), static_cast<int>(longer));
    std::memcpy(out.dest.data() + destLength - kept,
                packed.data() + longer - static_cast<std::size_t>(kept),
                static_cast<std::size_t>(kept));
    return out;
}

}  // namespace ecr::fuzz::decimal_oracle
