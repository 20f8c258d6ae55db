/*
 * Builds text through Format and FormatV and compares it with what is wanted, mostly by tables
 * whose results are computed as the table is built and compared in a loop afterwards. Two tests
 * take the wanted text from std::snprintf instead, one over a grid of integer patterns and one
 * over a list of whole patterns. Patterns that the compiler's check would reject go through
 * FormatThroughV or ECR_FORMAT_UNCHECKED. The locale test needs its results under the starting
 * locale before it switches to the generated one.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "support/CommaDecimalLocale.h"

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
    // The result is kept in a string so that va_end runs before the return. Once FormatV has read
    // from args the list is used up, so a second call would need its own va_start.
    std::string formatted = FormatV(pattern, args);
    va_end(args);
    return formatted;
}

TEST(Format, RegisterPatterns) {
    // A width is a minimum: "123" under %018s gets 15 zeros in front, the text of 20 characters
    // comes out uncut, and 0xABC under %02x keeps its three digits. With "-" the 0 flag gives way,
    // so "12" is followed by 16 blanks.
    const std::vector<Formatted> cases = {
        {Format("%-5s|", "AB"), "AB   |"},
        {Format("%C%d %-10s%s%04d", static_cast<wchar_t>('Z'), 1, "DAILY", "GRP", 7),
         "Z1 DAILY     GRP0007"},
        {ECR_FORMAT_UNCHECKED("%018s", "123"), "000000000000000123"},
        {ECR_FORMAT_UNCHECKED("%018s", "12345678901234567890"), "12345678901234567890"},
        {ECR_FORMAT_UNCHECKED("%-018s|", "12"), "12                |"},
        {Format("%02x", 10), "0a"},
        {Format("%02x", 0xABC), "abc"},
        {Format("%ld", -1234567890L), "-1234567890"},  // long has 32 bits on Windows
        {Format("%s.%s", "PLU", "DAT"), "PLU.DAT"},
        {Format("%d.%02d", 12, 5), "12.05"},
        {Format("  %s : %s", "Date", "01/02/24"), "  Date : 01/02/24"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

// A pointer as each system's C library writes it.
#ifdef _WIN32
constexpr const char* kNullPointer = "0000000000000000";
// Sixteen digits filled up with zeros and no 0x, as wide as a 64-bit pointer.
constexpr const char* kPointer1234 = "0000000000001234";
#else
// This is glibc's text for a null pointer; the C standard leaves the form of %p to each library.
constexpr const char* kNullPointer = "(nil)";
constexpr const char* kPointer1234 = "0x1234";
#endif

TEST(Format, ConversionsAndModifiers) {
    // The hh and h modifiers cut the number: 300 - 256 = 44 and 70000 - 65536 = 4464. A negative *
    // width means left alignment, so -3 with 1 gives "1" and two blanks, and a negative *
    // precision counts as none, so "abc" stays whole. An unknown conversion such as %q is copied
    // and takes no argument, which leaves the 3 for the %d after it. Widths count bytes: the three
    // bytes E9 74 E9 get one blank under %-4s.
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
        {Format("%p", static_cast<void*>(nullptr)), kNullPointer},
        {Format("%p", reinterpret_cast<void*>(0x1234)), kPointer1234},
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
    // The char 'c' passes through the ellipsis promoted to int, so %C must also accept an argument
    // that was never a wchar_t.
    EXPECT_EQ(FormatThroughV("%s-%d-%C", "a", 2, 'c'), "a-2-c");
}

// Integer conversions follow the C library wherever it defines them.
TEST(Format, IntegersAgreeWithTheCLibrary) {
    // Ten flag sets, seven shapes, ten values and six conversions make 4200 combinations, each
    // compared once as int and once as long long.
    const std::vector<std::string> flagSets = {"", "-", "+", " ", "#", "0", "-0", "+0", "#0", " -"};
    // These hold the cases where the parts affect each other: ".0" prints no digits for a plain 0,
    // a precision switches the 0 flag off for integers, and in "3.5" the precision exceeds the
    // width.
    const std::vector<std::string> shapes = {"", "1", "6", ".0", ".3", "8.4", "3.5"};
    const std::vector<long long> values = {0,         1, -1, 7, 42, -42, 255, 65535, -2147483648LL,
                                           2147483647};
    for (char conversion : std::string("diuxXo")) {
        for (const auto& flags : flagSets) {
            for (const auto& shape : shapes) {
                // With flags "+0", shape "8.4" and conversion d the pattern is "%+08.4d", and 42
                // gives "+0042" after three blanks.
                const std::string pattern = "%" + flags + shape + conversion;
                for (long long value : values) {
                    // The longest text here is a negative long long in octal, 22 digits and a
                    // prefix, so 64 bytes hold every result.
                    char expected[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
                    std::snprintf(expected, sizeof expected, pattern.c_str(),
                                  static_cast<int>(value));
                    EXPECT_EQ(Format(pattern.c_str(), static_cast<int>(value)), expected)
                        << pattern << " of " << value;
                    const std::string longPattern = "%" + flags + shape + "ll" + conversion;
                    // The factor carries the large values past 32 bits, 2147483647 to about 8.8
                    // million million, so a formatter that dropped the upper half under ll would
                    // differ. The product still fits a long long.
                    std::snprintf(expected, sizeof expected, longPattern.c_str(), value * 4099);
                    EXPECT_EQ(Format(longPattern.c_str(), value * 4099), expected)
                        << longPattern << " of " << value * 4099;
#pragma GCC diagnostic pop
                }
            }
        }
    }
}

struct LibraryAgreement {
    std::string pattern;
    std::string ours;
    std::string library;
};

// Our result and the C library's for one call; "%C" is compared with the byte "%c" writes.
template <typename... Args>
LibraryAgreement Both(const char* pattern, Args... args) {
    std::string libraryPattern = pattern;
    // The library's %C converts by the locale, which need not turn 0xC9 into the byte C9, while %c
    // writes that byte directly. Only a bare "%C" is found; a pattern with a width, such as "%3C",
    // would go to the library unchanged.
    for (std::size_t at = libraryPattern.find("%C"); at != std::string::npos;
         at = libraryPattern.find("%C", at)) {
        libraryPattern[at + 1] = 'c';
    }
    char library[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int size = std::snprintf(library, sizeof library, libraryPattern.c_str(), args...);
    std::string ours = Format(pattern, args...);
#pragma GCC diagnostic pop
    // snprintf returns the length of the whole text, not of the part that fitted, so results here
    // must stay below 512 characters. A negative size means failure and becomes an empty text,
    // which then differs from ours unless that is empty too.
    return {pattern, std::move(ours), std::string(library, size < 0 ? 0 : size)};
}

// Every pattern the programs format, with arguments at the edges of what the register's files
// give (bytes 00 and FF, negative and wide numbers, Windows-1252 texts longer than the field).
TEST(Format, ProgramPatternsAgreeWithTheCLibrary) {
    // Each %02x prints one byte as two hex digits, so the bytes 31 12 20 24 read as 31/12/2024
    // without any conversion to decimal.
    const char* narrowDate = "%-5s       %02x/%02x/%02x%02x      %-5s  %02x:%02x";
    const char* wideDate = "%-5s           %02x/%02x/%02x%02x              %-5s      %02x:%02x";
    // Several rows overrun their field: "FECHA!" has six characters for %-5s, and 12345 has five
    // digits for %04d. In "-042" the sign counts towards the width of four.
    const std::vector<LibraryAgreement> cases = {
        Both("BUILD AT %s", "31/01/2024"),
        Both(narrowDate, "DATE", 0x31u, 0x12u, 0x20u, 0x24u, "TIME", 0x23u, 0x59u),
        Both(narrowDate, "DATUM", 0x00u, 0x00u, 0x00u, 0x00u, "ZEIT", 0x00u, 0x00u),
        Both(wideDate, "FECHA!", 0xFFu, 0xA5u, 0x99u, 0x0Fu, "HORA", 0xFFu, 0x7Fu),
        Both(wideDate, "P\xC4IV\xC4", 0x01u, 0x02u, 0x19u, 0x99u, "AIKA", 0x10u, 0x05u),
        Both("%s %s", "GROUP BY TIME PERIOD", "DAILY"),
        Both("%s %s", "", ""),
        Both("%C%d %-10s%s%04d", static_cast<wchar_t>('Z'), 1, "DAILY", "GRP", 7),
        Both("%C%d %-10s%s%04d", static_cast<wchar_t>('X'), 12, "MONTHLY REPORT", "", 12345),
        Both("%C%d %-10s%s%s%04d", static_cast<wchar_t>('Z'), 2, "DAILY", "GRP", "*", 0),
        Both("%C%d %-10s%s%s%04d", static_cast<wchar_t>(0xC9), -3, "\xC9T\xC9", "", "", -42),
        Both("%ld.%02x", 0L, 0u),
        Both("%ld.%02x", -123456L, 0x99u),
        Both("%ld.%02x", static_cast<long>(INT_MAX), 0xFFu),
        Both("%ld.%02x", static_cast<long>(INT_MIN), 0x05u),
        Both("FILE OPEN ERROR : %s", "/srv/register/GR_TM001.REP"),
        Both("FILE FORMAT ERROR : %s", "/srv/caf\xE9/STOCK001.REP"),
        Both("%02x:%02x - %02x:%02x", 0x08u, 0x00u, 0x23u, 0x59u),
        Both("%02x:%02x - %02x:%02x", 0xFFu, 0xFFu, 0x00u, 0x0Au),
        Both("[F] KEY CODE %d", 0),
        Both("[F] KEY CODE %d", -5),
        Both("[F] %s <M%d>", "MACRO", 40),
        Both("[K] KEY LINK %d", 65535),
        Both("%02d/%02d/%04d %02d:%02d", 1, 2, 2024, 9, 5),
        Both("%02d/%02d/%04d %02d:%02d", 0, 0, 0, 0, 0),
        Both("%02d/%02d/%04d %02d:%02d", -1, 100, 12345, 24, 1439),
        Both("%d %s IS SIGN ON", 3, "CLERK"),
        Both("MEMORY CLEAR - [%d]", -32768),
        Both("SELECT ITEM AT %d", 255),
        Both("%s - [%d]", "REG MODE", 65535),
        Both("[P] NLU%d", 1000),
        Both("  %s", "PLU STOCK"),
        Both("  %s", ""),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(c.ours, c.library);
    }
}

// Numbers come out as under the C locale whatever the desktop's: a grouping flag is never
// passed on to the C library, where a German locale would put "." between thousands.
TEST(Format, NumbersAreTheSameUnderADecimalCommaLocale) {
    const test::GeneratedLocale& german = test::CommaDecimalLocale();
    if (!german.Ready()) {
        GTEST_SKIP() << german.failure;
    }
    // One lambda makes the calls for both locales, so the two lists can differ only through the
    // locale.
    const auto formatAll = [] {
        return std::vector<std::string>{FormatThroughV("%'d", 1234567),
                                        FormatThroughV("%'ld.%02x", 1234567L, 0x50u),
                                        Format("%d %5.3d %x", -1234567, 42, 0xBEEFu)};
    };
    // This has to come before the ProcessLocale object, or both lists would be made under the
    // German locale and agree whatever Format does.
    const std::vector<std::string> underC = formatAll();
    const test::ProcessLocale desktop(german);
    EXPECT_EQ(formatAll(), underC);
}

TEST(Format, HugeWidthIsHonouredWithoutOverflow) {
    // The result is 99999 blanks and the digit, which a formatter with a small fixed buffer would
    // cut off.
    EXPECT_EQ(Format("%*d", 100000, 1).size(), 100000U);
    EXPECT_EQ(Format("%-*s|", -3, "a"), "a  |");
}

}  // namespace
}  // namespace ecr
