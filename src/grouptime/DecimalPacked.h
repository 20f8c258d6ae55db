#pragma once
// Nibble-level helpers for the engine's packed-decimal fields: digit checks, the value of a run
// of digit nibbles and the packing of a number into right-aligned digit bytes.
#include <cstdint>

namespace ecr::decimal {

inline constexpr std::uint64_t kTenTo8 = 100'000'000;
inline constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
inline constexpr std::uint64_t kTenTo16 = 10'000'000'000'000'000;

constexpr std::uint64_t TenTo(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

constexpr int HighNibble(std::uint8_t byte) {
    return byte >> 4;
}
constexpr int LowNibble(std::uint8_t byte) {
    return byte & 0x0F;
}

// True when both nibbles of every byte are decimal digits.
inline bool AllDigitNibbles(const std::uint8_t* bytes, int length) {
    for (int i = 0; i < length; ++i) {
        if (HighNibble(bytes[i]) > 9 || LowNibble(bytes[i]) > 9) {
            return false;
        }
    }
    return true;
}

// Index of the first non-zero byte; length when every byte is zero.
inline int FirstNonZeroByte(const std::uint8_t* bytes, int length) {
    int index = 0;
    while (index < length && bytes[index] == 0) {
        ++index;
    }
    return index;
}

// The number the digit bytes spell, two digits a byte, most significant first. The caller keeps
// the count of digits within what 64 bits hold (at most 16 bytes of which the leading are zero).
inline std::uint64_t PackedDigitsValue(const std::uint8_t* bytes, int length) {
    std::uint64_t value = 0;
    for (int i = 0; i < length; ++i) {
        value = value * 100 +
                static_cast<std::uint64_t>(HighNibble(bytes[i]) * 10 + LowNibble(bytes[i]));
    }
    return value;
}

// Writes the low-order 2 x length digits of value into length bytes, most significant first.
inline void PackDigits(std::uint64_t value, std::uint8_t* bytes, int length) {
    for (int i = length - 1; i >= 0; --i) {
        const auto pair = static_cast<int>(value % 100);
        value /= 100;
        bytes[i] = static_cast<std::uint8_t>((pair / 10) << 4 | pair % 10);
    }
}

}  // namespace ecr::decimal
