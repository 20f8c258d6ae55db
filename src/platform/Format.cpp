#include "platform/Format.h"

#include <climits>
#include <cstddef>
#include <cstdint>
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

// An integer conversion: sign or base prefix, then at least `precision` digits.
void PutInteger(std::string& out, const Spec& spec, std::uintmax_t magnitude, bool negative) {
    const char conversion = spec.conversion;
    const unsigned base = conversion == 'o'                          ? 8
                          : (conversion == 'x' || conversion == 'X') ? 16
                                                                     : 10;
    const char* digitSet = conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";

    char reversed[64];
    int count = 0;
    for (std::uintmax_t rest = magnitude; rest != 0; rest /= base) {
        reversed[count++] = digitSet[rest % base];
    }
    std::string digits;
    const int minimum = spec.precision < 0 ? 1 : spec.precision;
    Pad(digits, minimum - count, '0');
    while (count > 0) {
        digits.push_back(reversed[--count]);
    }
    if (base == 8 && spec.alternate && (digits.empty() || digits.front() != '0')) {
        digits.insert(digits.begin(), '0');
    }

    std::string prefix;
    if (conversion == 'd' || conversion == 'i') {
        if (negative) {
            prefix = "-";
        } else if (spec.plusSign) {
            prefix = "+";
        } else if (spec.spaceSign) {
            prefix = " ";
        }
    } else if (base == 16 && spec.alternate && magnitude != 0) {
        prefix = conversion == 'X' ? "0X" : "0x";
    }

    std::string body = prefix;
    if (spec.zeroPad && !spec.leftAlign && spec.precision < 0) {
        Pad(body, spec.width - static_cast<int>(prefix.size() + digits.size()), '0');
    }
    body += digits;
    PutField(out, spec, body, ' ');
}

void PutText(std::string& out, const Spec& spec, const char* text) {
    if (text == nullptr) {
        text = "(null)";
    }
    const std::size_t length = spec.precision < 0
                                   ? std::strlen(text)
                                   : ::strnlen(text, static_cast<std::size_t>(spec.precision));
    PutField(out, spec, std::string_view(text, length), spec.zeroPad ? '0' : ' ');
}

void PutPointer(std::string& out, const Spec& spec, const void* pointer) {
    if (pointer == nullptr) {
        PutField(out, spec, "(nil)", ' ');
        return;
    }
    Spec hex = spec;
    hex.conversion = 'x';
    hex.alternate = true;
    PutInteger(out, hex, reinterpret_cast<std::uintptr_t>(pointer), false);
}

void PutConversion(std::string& out, const Spec& spec, std::va_list& args) {
    switch (spec.conversion) {
        case 'd':
        case 'i': {
            const std::intmax_t value = SignedArgument(spec, args);
            const std::uintmax_t magnitude = value < 0 ? 0 - static_cast<std::uintmax_t>(value)
                                                       : static_cast<std::uintmax_t>(value);
            PutInteger(out, spec, magnitude, value < 0);
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            PutInteger(out, spec, UnsignedArgument(spec, args), false);
            break;
        case 'c':
        case 'C': {
            const char byte = static_cast<char>(va_arg(args, int));
            PutField(out, spec, std::string_view(&byte, 1), ' ');
            break;
        }
        case 's':
            PutText(out, spec, va_arg(args, const char*));
            break;
        case 'p':
            PutPointer(out, spec, va_arg(args, const void*));
            break;
        default:  // '%'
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
