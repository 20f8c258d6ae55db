#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ecr {
namespace {

struct Formatted {
    std::string got;
    std::string want;
};

// Format without the compiler's pattern check, for patterns the C library leaves undefined.
std::string FormatThroughV(const char* pattern, ...) {
    std::va_list args;
    va_start(args, pattern);
    std::string formatted = FormatV(pattern, args);
    va_end(args);
    return formatted;
}

TEST(Format, RegisterPatterns) {
    const std::vector<Formatted> cases = {
        {Format("%-5s|", "AB"), "AB   |"},
        {Format("%C%d %-10s%s%04d", static_cast<wchar_t>('Z'), 1, "DAILY", "GRP", 7),
         "Z1 DAILY     GRP0007"},
        {ECR_FORMAT_UNCHECKED("%018s", "123"), "000000000000000123"},
        {ECR_FORMAT_UNCHECKED("%018s", "12345678901234567890"), "12345678901234567890"},
        {ECR_FORMAT_UNCHECKED("%-018s|", "12"), "12                |"},
        {Format("%02x", 10), "0a"},
        {Format("%02x", 0xABC), "abc"},
        {Format("%ld", -1234567890123L), "-1234567890123"},
        {Format("%s.%s", "PLU", "DAT"), "PLU.DAT"},
        {Format("%d.%02d", 12, 5), "12.05"},
        {Format("  %s : %s", "Date", "01/02/24"), "  Date : 01/02/24"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(Format, ConversionsAndModifiers) {
    const std::vector<Formatted> cases = {
        {Format("%C", static_cast<wchar_t>(0xE9)), "\xE9"},
        {Format("[%3C]", static_cast<wchar_t>('x')), "[  x]"},
        {Format("%c%c", 'o', 'k'), "ok"},
        {FormatThroughV("%hhd %hhu", 300, 300), "44 44"},
        {FormatThroughV("%hd %hu", 70000, 70000), "4464 4464"},
        {Format("%lld %llu", -9223372036854775807LL - 1, 18446744073709551615ULL),
         "-9223372036854775808 18446744073709551615"},
        {Format("%zu %zd", static_cast<std::size_t>(42), static_cast<std::ptrdiff_t>(-42)),
         "42 -42"},
        {Format("%i %u", -5, 4294967295U), "-5 4294967295"},
        {Format("%X %#x %#X %#o %o", 0xBEEF, 255, 255, 8, 8), "BEEF 0xff 0XFF 010 10"},
        {Format("%*d|%-*d|%*d", 5, 42, 4, 7, -3, 1), "   42|7   |1  "},
        {Format("%.*s|%.*s", 2, "abcdef", -1, "abc"), "ab|abc"},
        {Format("%.3s|%5.1s|", "abcdef", "xyz"), "abc|    x|"},
        {FormatThroughV("%s", static_cast<const char*>(nullptr)), "(null)"},
        {Format("%p", static_cast<void*>(nullptr)), "(nil)"},
        {Format("%p", reinterpret_cast<void*>(0x1234)), "0x1234"},
        {Format("100%%"), "100%"},
        {FormatThroughV("%5%|"), "%|"},
        {FormatThroughV("%q %d", 3), "%q 3"},
        {FormatThroughV("end %"), "end %"},
        {Format("%s", "\xA3\x80"), "\xA3\x80"},
        {Format("%-4s|", "\xE9t\xE9"), "\xE9t\xE9 |"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(Format, FormatVTakesTheCallersArguments) {
    EXPECT_EQ(FormatThroughV("%s-%d-%C", "a", 2, 'c'), "a-2-c");
}

// Integer conversions follow the C library wherever it defines them.
TEST(Format, IntegersAgreeWithTheCLibrary) {
    const std::vector<std::string> flagSets = {"", "-", "+", " ", "#", "0", "-0", "+0", "#0", " -"};
    const std::vector<std::string> shapes = {"", "1", "6", ".0", ".3", "8.4", "3.5"};
    const std::vector<long long> values = {0,         1, -1, 7, 42, -42, 255, 65535, -2147483648LL,
                                           2147483647};
    for (char conversion : std::string("diuxXo")) {
        for (const auto& flags : flagSets) {
            for (const auto& shape : shapes) {
                const std::string pattern = "%" + flags + shape + conversion;
                for (long long value : values) {
                    char expected[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
                    std::snprintf(expected, sizeof expected, pattern.c_str(),
                                  static_cast<int>(value));
                    EXPECT_EQ(Format(pattern.c_str(), static_cast<int>(value)), expected)
                        << pattern << " of " << value;
                    const std::string longPattern = "%" + flags + shape + "ll" + conversion;
                    std::snprintf(expected, sizeof expected, longPattern.c_str(), value * 4099);
                    EXPECT_EQ(Format(longPattern.c_str(), value * 4099), expected)
                        << longPattern << " of " << value * 4099;
#pragma GCC diagnostic pop
                }
            }
        }
    }
}

TEST(Format, HugeWidthIsHonouredWithoutOverflow) {
    EXPECT_EQ(Format("%*d", 100000, 1).size(), 100000U);
    EXPECT_EQ(Format("%-*s|", -3, "a"), "a  |");
}

}  // namespace
}  // namespace ecr
