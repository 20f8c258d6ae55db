// The two text routines of the report columns: the implied decimal point and the right-aligned
// placing into the working line.
#include <cstdint>
#include <cstring>

#include "grouptime/DecimalEngine.h"

namespace ecr {
namespace {

bool IsBlanksOnly(const char* text) {
    return text[0] != '\0' && text[std::strspn(text, " ")] == '\0';
}

void CopyIfFits(const char* text, std::size_t length, char* dest, int destSize) {
    if (length + 1 > static_cast<std::size_t>(destSize)) {
        dest[0] = '\0';
        return;
    }
    std::memmove(dest, text, length + 1);
}

int DecimalsOfMode(int mode) {
    switch (mode) {
        case 1:
            return 1;
        case 3:
            return 3;
        default:
            return 2;
    }
}

// Copies the characters of text that land in columns 0-39 from column `position` on.
void PutInLine(char* line, std::int64_t position, const char* text, std::int64_t length) {
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t column = position + i;
        if (column >= 0 && column < kWorkingLineWidth) {
            line[column] = text[i];
        }
    }
}

}  // namespace

// The result is built in dest itself, moving the digits right before the "." or the leading
// "0." is written, so text may be dest.
void InsertDecimalPoint(const char* text, char* dest, int destSize, int mode) {
    if (dest == nullptr || destSize < 1) {
        return;
    }
    if (text == nullptr) {
        dest[0] = '\0';
        return;
    }
    const std::size_t length = std::strlen(text);
    if (IsBlanksOnly(text)) {
        std::memset(dest, ' ', static_cast<std::size_t>(destSize - 1));
        dest[destSize - 1] = '\0';
        return;
    }
    if (mode == kPointNone || std::strchr(text, '.') != nullptr) {
        CopyIfFits(text, length, dest, destSize);
        return;
    }
    const auto decimals = static_cast<std::size_t>(DecimalsOfMode(mode));
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    const char* digits = text + sign;
    const std::size_t digitCount = length - sign;
    const bool padded = digitCount < decimals + 1;
    // The k-th decimal from the right, counting the zeros put in front of a short text.
    const auto decimalFromRight = [&](std::size_t k) {
        return k < digitCount ? digits[digitCount - 1 - k] : '0';
    };
    const bool dropsZeroDecimals =
        mode == kPointCount && decimalFromRight(0) == '0' && decimalFromRight(1) == '0';
    std::size_t resultLength = sign + (padded ? 2 + decimals : digitCount + 1);
    if (dropsZeroDecimals) {
        resultLength -= decimals + 1;
    }
    if (resultLength + 1 > static_cast<std::size_t>(destSize)) {
        dest[0] = '\0';
        return;
    }
    char* number = dest + sign;
    if (padded) {
        const std::size_t zeros = decimals - digitCount;
        if (!dropsZeroDecimals) {
            std::memmove(number + 2 + zeros, digits, digitCount);
            std::memset(number + 2, '0', zeros);
            number[1] = '.';
        }
        number[0] = '0';
    } else {
        const std::size_t integerDigits = digitCount - decimals;
        if (!dropsZeroDecimals) {
            std::memmove(number + integerDigits + 1, digits + integerDigits, decimals);
            number[integerDigits] = '.';
        }
        std::memmove(number, digits, integerDigits);
    }
    if (sign != 0) {
        dest[0] = '-';
    }
    dest[resultLength] = '\0';
}

void PlaceRight(int margin, char* line, const char* text, bool withCurrency,
                const char* currencySymbol) {
    if (line == nullptr || text == nullptr) {
        return;
    }
    const auto length = static_cast<std::int64_t>(std::strlen(text));
    const std::int64_t start = std::int64_t{kWorkingLineWidth} - margin - length + 1;
    PutInLine(line, start, text, length);
    if (withCurrency && text[0] != '-' && currencySymbol != nullptr) {
        const auto symbolLength = static_cast<std::int64_t>(strnlen(currencySymbol, 3));
        PutInLine(line, start - symbolLength, currencySymbol, symbolLength);
    }
}

}  // namespace ecr
