#include "platform/Cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ecr {
namespace {

// Code points of bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns -1 for a malformed sequence.
std::int32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    std::int32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return -1;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // The shortest form only: an overlong sequence is malformed.
    constexpr std::int32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return cp < kSmallest[extra] ? -1 : cp;
}

bool IsPrintable(int byte) {
    constexpr int kUndefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    return byte >= 0x20 && byte != 0x7F &&
           std::find(std::begin(kUndefined), std::end(kUndefined), byte) == std::end(kUndefined);
}

// The Windows-1252 byte of every character of `utf8` in turn, -1 for a malformed sequence or a
// character the code page does not have. Stops early when `take` returns false.
template <typename Take>
void ForEachCp1252Byte(std::string_view utf8, Take take) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::int32_t cp = DecodeUtf8(utf8, i);
        if (!take(cp < 0 ? -1 : ByteFor(static_cast<char32_t>(cp)))) {
            return;
        }
    }
}

}  // namespace

char32_t Cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

void AppendCodePointAsUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    AppendCp1252AsUtf8(out, bytes);
    return out;
}

namespace {

// Where the first byte of 0x80 or more lies from `from` on (the end when there is none), eight
// bytes at a time.
std::size_t FirstHighByte(std::string_view bytes, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t i = from;
    for (std::uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t high = word & kHighBits;
        if (high != 0) {
            // The first byte in memory is the word's lowest on a little-endian machine.
            if constexpr (std::endian::native == std::endian::little) {
                return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
            }
            break;
        }
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) {
        ++i;
    }
    return i;
}

}  // namespace

// The bytes below 0x80 are the same characters in UTF-8: a run of them is copied whole.
void AppendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    for (std::size_t run = 0; run < bytes.size();) {
        const std::size_t high = FirstHighByte(bytes, run);
        out.append(bytes.data() + run, high - run);
        if (high == bytes.size()) {
            return;
        }
        AppendCodePointAsUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(bytes[high])));
        run = high + 1;
    }
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCp1252Byte(utf8, [&out](int byte) {
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        return true;
    });
    return out;
}

std::optional<std::string> Utf8ToPrintableCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool printable = true;
    ForEachCp1252Byte(utf8, [&](int byte) {
        printable = IsPrintable(byte);
        if (printable) {
            out.push_back(static_cast<char>(byte));
        }
        return printable;
    });
    if (!printable) {
        return std::nullopt;
    }
    return out;
}

}  // namespace ecr
