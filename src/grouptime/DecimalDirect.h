#pragma once
// The direct codes that work on the digits alone, without a DecimalValue: "UA", "AU" and "AUUU".
#include <cstdint>

namespace ecr::decimal {

// "UA": the digits of an unsigned packed field (1-8 bytes) as text, without leading zeros ("0"
// when there are none); the NUL follows only if dest has room left. -1 for a nibble above 9 or a
// text longer than dest.
int UnsignedToText(const std::uint8_t* field, int length, char* dest, int destLength);

// "AU": a text of digits only (at most maxCharacters, never more than 31) packed two a byte,
// right-aligned into dest (1-8 bytes); digits beyond dest are the high-order ones and dropped.
int TextToUnsigned(const char* text, int maxCharacters, std::uint8_t* dest, int destLength);

// "AUUU": the sum of two unsigned packed fields of 1-20 bytes each, added from the right; the
// carry out of the longer field's first byte is dropped. The sum stands right-aligned in dest,
// which keeps only its last bytes when it is shorter.
int AddUnsignedFields(const std::uint8_t* first, int firstLength, const std::uint8_t* second,
                      int secondLength, std::uint8_t* dest, int destLength);

}  // namespace ecr::decimal
