/*
 * Handles packed digits two to a byte without signs or fractions. Each function checks its input
 * and builds the result in a local buffer before it writes dest, so a refused call leaves dest as
 * it was and dest may overlap an operand.
 */
#include "grouptime/DecimalDirect.h"

#include <algorithm>
#include <cstring>

#include "grouptime/DecimalPacked.h"

namespace ecr::decimal {
namespace {

constexpr int kMaxUnsignedBytes = 8;
constexpr int kMaxDirectSumBytes = 20;
constexpr int kMaxTextCharacters = 31;

char DigitCharacter(int digit) {
    return static_cast<char>('0' + digit);
}

// The byte 0x47 gives 47; both nibbles must already be known to be digits.
int PairValue(std::uint8_t byte) {
    return HighNibble(byte) * 10 + LowNibble(byte);
}

// The reverse of PairValue for 0 to 99: 47 gives 0x47.
std::uint8_t PackedPair(int pair) {
    return static_cast<std::uint8_t>((pair / 10) << 4 | pair % 10);
}

// Keeps the low-order bytes: 01 23 45 goes into two bytes as 23 45 and into four as 00 01 23 45.
void PlaceRightAligned(const std::uint8_t* bytes, int length, std::uint8_t* dest, int destLength) {
    std::memset(dest, 0, static_cast<std::size_t>(destLength));
    const int kept = std::min(length, destLength);
    std::memcpy(dest + destLength - kept, bytes + length - kept, static_cast<std::size_t>(kept));
}

}  // namespace

int UnsignedToText(const std::uint8_t* field, int length, char* dest, int destLength) {
    if (length < 1 || length > kMaxUnsignedBytes || destLength < 1 ||
        !AllDigitNibbles(field, length)) {
        return -1;
    }
    char text[2 * kMaxUnsignedBytes];
    int size = 0;
    const int first = FirstNonZeroByte(field, length);
    for (int i = first; i < length; ++i) {
        // Only the first byte that is not zero can still have a leading zero, in its high nibble:
        // 00 01 20 becomes "120".
        if (i != first || HighNibble(field[i]) != 0) {
            text[size++] = DigitCharacter(HighNibble(field[i]));
        }
        text[size++] = DigitCharacter(LowNibble(field[i]));
    }
    // A field of zeros has produced no digit so far.
    if (size == 0) {
        text[size++] = '0';
    }
    if (size > destLength) {
        return -1;
    }
    // Clearing dest first supplies the NUL whenever the text is shorter than dest.
    std::memset(dest, 0, static_cast<std::size_t>(destLength));
    std::memcpy(dest, text, static_cast<std::size_t>(size));
    return 0;
}

int TextToUnsigned(const char* text, int maxCharacters, std::uint8_t* dest, int destLength) {
    if (maxCharacters < 0 || destLength < 1 || destLength > kMaxUnsignedBytes) {
        return -1;
    }
    const int limit = std::min(maxCharacters, kMaxTextCharacters);
    int count = 0;
    for (; text[count] != '\0'; ++count) {
        // Reaching the limit before the NUL is an error, not a cut. The character at the limit is
        // itself read, so it must be readable.
        if (count == limit || text[count] < '0' || text[count] > '9') {
            return -1;
        }
    }
    std::uint8_t packed[kMaxUnsignedBytes] = {};
    const int digits = std::min(count, 2 * destLength);
    // Works from the last character, k counting digits from the right: even k fills a low nibble,
    // odd k a high one. "12345" into two bytes gives 23 45, and an empty text gives zeros.
    for (int k = 0; k < digits; ++k) {
        const int digit = text[count - 1 - k] - '0';
        std::uint8_t& byte = packed[destLength - 1 - k / 2];
        byte = static_cast<std::uint8_t>(byte | (k % 2 == 0 ? digit : digit << 4));
    }
    std::memcpy(dest, packed, static_cast<std::size_t>(destLength));
    return 0;
}

int AddUnsignedFields(const std::uint8_t* first, int firstLength, const std::uint8_t* second,
                      int secondLength, std::uint8_t* dest, int destLength) {
    if (firstLength < 1 || firstLength > kMaxDirectSumBytes || secondLength < 1 ||
        secondLength > kMaxDirectSumBytes || destLength < 1 ||
        !AllDigitNibbles(first, firstLength) || !AllDigitNibbles(second, secondLength)) {
        return -1;
    }
    const int longer = std::max(firstLength, secondLength);
    std::uint8_t sum[kMaxDirectSumBytes];
    int carry = 0;
    for (int k = 0; k < longer; ++k) {
        // The shorter field counts as 00 beyond its first byte. 99 + 01 makes 100, which stores 00
        // and carries 1 into the next pair to the left.
        const int pair = (k < firstLength ? PairValue(first[firstLength - 1 - k]) : 0) +
                         (k < secondLength ? PairValue(second[secondLength - 1 - k]) : 0) + carry;
        carry = pair / 100;
        sum[longer - 1 - k] = PackedPair(pair % 100);
    }
    PlaceRightAligned(sum, longer, dest, destLength);
    return 0;
}

}  // namespace ecr::decimal
