#include "stock/StockDigits.h"

#include <cstring>

namespace ecr::stock {

int BcdDigitText(const std::uint8_t* field, std::size_t length, char* dest, std::size_t room) {
    if (length == 0 || room < 2 * length) {
        return -1;
    }
    // Leading zeros are dropped until the first character is written, so "dropping" is the
    // same as "nothing written yet"; whole zero bytes before the last give nothing.
    const std::size_t last = length - 1;
    std::size_t i = 0;
    while (i < last && field[i] == 0) {
        ++i;
    }
    std::size_t count = 0;
    for (; i < last; ++i) {
        const int high = field[i] >> 4;
        if (high != 0 || count != 0) {
            dest[count++] = static_cast<char>('0' + high);
        }
        dest[count++] = static_cast<char>('0' + (field[i] & 0x0F));
    }
    const int high = field[last] >> 4;
    const int low = field[last] & 0x0F;
    if (high != 0 || count != 0) {
        dest[count++] = static_cast<char>('0' + high);
    }
    bool negative = false;
    if (low > 9) {
        negative = low == 0x0D;  // a sign nibble, never a digit
    } else if (low != 0 || count != 0) {
        dest[count++] = static_cast<char>('0' + low);
    }
    if (negative) {
        // The sign nibble took the place of a digit, so the sign still fits.
        std::memmove(dest + 1, dest, count);
        dest[0] = '-';
        ++count;
    } else if (count == 0) {
        dest[count++] = '0';
    }
    return static_cast<int>(count);
}

bool IsPackedNumber(const std::uint8_t* field, std::size_t length) {
    if (length == 0) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if ((field[i] >> 4) > 9 || (field[i] & 0x0F) > 9) {
            return false;
        }
    }
    return (field[length - 1] >> 4) <= 9;
}

int StockCount(const std::uint8_t* field) {
    // The value the digit text reads as, worked out from the nibbles: zeros dropped in front
    // change nothing, and a nibble above 9 before the sign is a character that ends the number.
    int value = 0;
    bool ended = false;
    auto take = [&](int nibble) {
        ended = ended || nibble > 9;
        if (!ended) {
            value = value * 10 + nibble;
        }
    };
    for (std::size_t i = 0; i + 1 < kStockCountSize; ++i) {
        take(field[i] >> 4);
        take(field[i] & 0x0F);
    }
    const std::uint8_t last = field[kStockCountSize - 1];
    take(last >> 4);
    const int sign = last & 0x0F;
    if (sign <= 9) {
        take(sign);
    }
    return sign == 0x0D ? -value : value;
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

}  // namespace ecr::stock
