#include "stock/StockDigits.h"

#include <cstring>

namespace ecr {

int BcdDigitText(const std::uint8_t* field, std::size_t length, char* dest, std::size_t room) {
    if (length == 0 || room < 2 * length) {
        return -1;
    }
    std::size_t count = 0;
    bool dropping = true;
    bool negative = false;
    auto append = [&](int nibble) {
        if (nibble != 0 || !dropping) {
            dest[count++] = static_cast<char>('0' + nibble);
            dropping = false;
        }
    };
    for (std::size_t i = 0; i < length; ++i) {
        append(field[i] >> 4);
        const int low = field[i] & 0x0F;
        if (i + 1 == length && low > 9) {
            negative = low == 0x0D;
        } else {
            append(low);
        }
    }
    // A sign nibble took the place of a digit, so the sign still fits.
    if (negative) {
        std::memmove(dest + 1, dest, count);
        dest[0] = '-';
        ++count;
    } else if (count == 0) {
        dest[count++] = '0';
    }
    return static_cast<int>(count);
}

int StockCount(const std::uint8_t* field) {
    char text[2 * kStockCountSize];
    const int length = BcdDigitText(field, kStockCountSize, text, sizeof text);
    int at = 0;
    const bool negative = length > 0 && text[0] == '-';
    if (negative) {
        ++at;
    }
    int value = 0;
    for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

std::string_view CountText(int hundredths, char (&dest)[kCountTextRoom]) {
    // Built from the right: two decimals, the point, the whole units, the sign.
    const bool negative = hundredths < 0;
    unsigned magnitude =
        negative ? 0u - static_cast<unsigned>(hundredths) : static_cast<unsigned>(hundredths);
    char* p = dest + kCountTextRoom;
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    *--p = '.';
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        *--p = '-';
    }
    return {p, static_cast<std::size_t>(dest + kCountTextRoom - p)};
}

}  // namespace ecr
