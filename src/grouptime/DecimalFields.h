#pragma once
// Reading a field of any of the six types into a DecimalValue and writing one back.
#include <compare>
#include <cstdint>

#include "grouptime/DecimalEngine.h"

namespace ecr::decimal {

// A value's magnitude split at the decimal point: 16 integer and 16 fraction digits, each part
// 0 ... 10^16 - 1. Compares as the limbs do, from the most significant digit.
struct Magnitude {
    std::uint64_t integer = 0;
    std::uint64_t fraction = 0;
    auto operator<=>(const Magnitude&) const = default;
};

Magnitude MagnitudeOf(const DecimalValue& value);
DecimalValue ValueOf(std::uint8_t sign, Magnitude magnitude);

// True for the letters A, F, U, I, L and R.
bool IsFieldType(char letter);

// Reads a field of the given type; 0, or -1 when it is invalid. For type A, length is the most
// characters the text may have after its sign.
int ReadField(char type, const void* field, int length, DecimalValue& value);

// Clears dest (length bytes) and writes value into it as a field of the given type; 0, or -1 when
// the value does not fit. I and L results take the current rounding mode.
int WriteField(char type, const DecimalValue& value, void* dest, int length);

}  // namespace ecr::decimal
