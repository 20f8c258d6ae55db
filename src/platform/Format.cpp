#include "platform/Format.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace ecr {
namespace {

enum class Length { Default, Char, Short, Long, LongLong, Size };

struct Spec {
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;  // -1: none given
    Length length = Length::Default;
    char conversion = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number at p (saturating, so an absurd width cannot overflow).
int ReadNumber(const char*& p) {
    int value = 0;
    while (IsDigit(*p)) {
        if (value < 100000000) {
            value = value * 10 + (*p - '0');
        }
        ++p;
    }
    return value;
}

// Parses the part of a conversion after "%"; false (p unmoved) when it is not a known one.
bool ParseSpec(const char*& p, std::va_list& args, Spec& spec) {
    const char* q = p;
    for (;; ++q) {
        if (*q == '-') {
            spec.leftAlign = true;
        } else if (*q == '+') {
            spec.plusSign = true;
        } else if (*q == ' ') {
            spec.spaceSign = true;
        } else if (*q == '#') {
            spec.alternate = true;
        } else if (*q == '0') {
            spec.zeroPad = true;
        } else {
            break;
        }
    }
    if (*q == '*') {
        ++q;
        spec.width = va_arg(args, int);
        if (spec.width < 0) {
            spec.leftAlign = true;
            spec.width = spec.width == INT_MIN ? 0 : -spec.width;
        }
    } else {
        spec.width = ReadNumber(q);
    }
    if (*q == '.') {
        ++q;
        if (*q == '*') {
            ++q;
            spec.precision = va_arg(args, int);
            if (spec.precision < 0) {
                spec.precision = -1;
            }
        } else {
            spec.precision = ReadNumber(q);
        }
    }
    if (q[0] == 'h' && q[1] == 'h') {
        spec.length = Length::Char;
        q += 2;
    } else if (q[0] == 'h') {
        spec.length = Length::Short;
        ++q;
    } else if (q[0] == 'l' && q[1] == 'l') {
        spec.length = Length::LongLong;
        q += 2;
    } else if (q[0] == 'l') {
        spec.length = Length::Long;
        ++q;
    } else if (q[0] == 'z') {
        spec.length = Length::Size;
        ++q;
    }
    if (*q == '\0' || std::strchr("diuxXocCsp%", *q) == nullptr) {
        return false;
    }
    spec.conversion = *q++;
    p = q;
    return true;
}

void Pad(std::string& out, int count, char fill) {
    if (count > 0) {
        out.append(static_cast<std::size_t>(count), fill);
    }
}

// `body` placed in the field: left-aligned, or right-aligned with `fill` before it.
void PutField(std::string& out, const Spec& spec, std::string_view body, char fill) {
    const int padding = spec.width - static_cast<int>(body.size());
    if (spec.leftAlign) {
        out.append(body);
        Pad(out, padding, ' ');
    } else {
        Pad(out, padding, fill);
        out.append(body);
    }
}

std::intmax_t SignedArgument(const Spec& spec, std::va_list& args) {
    switch (spec.length) {
        case Length::Char:
            return static_cast<signed char>(va_arg(args, int));
        case Length::Short:
            return static_cast<short>(va_arg(args, int));
        case Length::Long:
            return va_arg(args, long);
        case Length::LongLong:
            return va_arg(args, long long);
        case Length::Size:
            return va_arg(args, std::ptrdiff_t);
        case Length::Default:
            break;
    }
    return va_arg(args, int);
}

std::uintmax_t UnsignedArgument(const Spec& spec, std::va_list& args) {
    switch (spec.length) {
        case Length::Char:
            return static_cast<unsigned char>(va_arg(args, unsigned));
        case Length::Short:
            return static_cast<unsigned short>(va_arg(args, unsigned));
        case Length::Long:
            return va_arg(args, unsigned long);
        case Length::LongLong:
            return va_arg(args, unsigned long long);
        case Length::Size:
            return va_arg(args, std::size_t);
        case Length::Default:
            break;
    }
    return va_arg(args, unsigned);
}

// The conversion written out again for the C library, with "*" resolved and the argument already
// widened (integers) to `length`.
std::string LibraryPattern(const Spec& spec, const char* length) {
    std::string pattern = "%";
    pattern += spec.leftAlign ? "-" : "";
    pattern += spec.plusSign ? "+" : "";
    pattern += spec.spaceSign ? " " : "";
    pattern += spec.alternate ? "#" : "";
    pattern += spec.zeroPad ? "0" : "";
    if (spec.width > 0) {
        pattern += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        pattern += "." + std::to_string(spec.precision);
    }
    pattern += length;
    pattern += spec.conversion;
    return pattern;
}

// One conversion as the C library writes it. Only integers, bytes, texts and pointers come
// here, none of which the locale changes (no grouping flag is ever passed on).
template <typename Value>
void PutByLibrary(std::string& out, const Spec& spec, const char* length, Value value) {
    const std::string pattern = LibraryPattern(spec, length);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    char small[128];
    const int size = std::snprintf(small, sizeof small, pattern.c_str(), value);
    if (size < 0) {
        return;
    }
    if (static_cast<std::size_t>(size) < sizeof small) {
        out.append(small, static_cast<std::size_t>(size));  // may hold a NUL byte ("%c" of 0)
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(size) + 1);
    std::snprintf(out.data() + at, static_cast<std::size_t>(size) + 1, pattern.c_str(), value);
    out.resize(at + static_cast<std::size_t>(size));
#pragma GCC diagnostic pop
}

void PutConversion(std::string& out, const Spec& spec, std::va_list& args) {
    switch (spec.conversion) {
        case 'd':
        case 'i':
            PutByLibrary(out, spec, "j", SignedArgument(spec, args));
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            PutByLibrary(out, spec, "j", UnsignedArgument(spec, args));
            break;
        case 'c':
            PutByLibrary(out, spec, "", va_arg(args, int));
            break;
        case 'C': {
            // Ours: the C library takes a wide character and writes it in the locale's multibyte
            // form (a byte above 127 fails in the C locale); the register writes the one byte.
            const char byte = static_cast<char>(va_arg(args, int));
            PutField(out, spec, std::string_view(&byte, 1), ' ');
            break;
        }
        case 's': {
            // Ours for a null text: "(null)" cut to the precision, where the C library writes
            // nothing when the precision is below six.
            const char* text = va_arg(args, const char*);
            text = text == nullptr ? "(null)" : text;
            if (spec.zeroPad) {
                // Ours: the C library ignores "0" on a text; the register fills with "0" digits.
                const std::size_t length =
                    spec.precision < 0 ? std::strlen(text)
                                       : ::strnlen(text, static_cast<std::size_t>(spec.precision));
                PutField(out, spec, std::string_view(text, length), '0');
            } else {
                PutByLibrary(out, spec, "", text);
            }
            break;
        }
        case 'p':
            PutByLibrary(out, spec, "", va_arg(args, const void*));
            break;
        default:  // '%': ours, as the C library leaves flags or a width on it undefined
            out.push_back('%');
            break;
    }
}

}  // namespace

std::string FormatV(const char* pattern, std::va_list args) {
    std::va_list own;
    va_copy(own, args);
    std::string out;
    const char* p = pattern;
    while (*p != '\0') {
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr) {
            out.append(p);
            break;
        }
        out.append(p, percent);
        p = percent + 1;
        Spec spec;
        if (ParseSpec(p, own, spec)) {
            PutConversion(out, spec, own);
        } else {
            out.push_back('%');  // not a conversion: the text stands as written
        }
    }
    va_end(own);
    return out;
}

std::string Format(const char* pattern, ...) {
    std::va_list args;
    va_start(args, pattern);
    std::string out = FormatV(pattern, args);
    va_end(args);
    return out;
}

}  // namespace ecr
