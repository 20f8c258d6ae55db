#pragma once
// printf-style formatting into a std::string, with the register's patterns used as they stand.
// Each conversion is written by the C library's snprintf, one at a time; our own code is kept
// only where the register's printouts differ from it:
// - "%C" takes an int and writes it as one byte (the report kind letter), where the C library
//   writes a wide character in the locale's multibyte form;
// - a "0" flag on "%s" pads the text on the left with zero digits ("%018s" of "123" gives
//   fifteen "0" and "123"), where the C library pads with spaces;
// - a null text is "(null)" cut to the precision, and a "%" that is not a known conversion
//   stands as written ("%5%" gives "%").
// Widths and precisions count bytes (texts are Windows-1252). Conversions: d i u x X o c C s p
// %%, flags "-+ #0", width and precision (also "*"), lengths hh h l ll z. None of them depends
// on the locale: there is no floating-point conversion and no grouping flag.
//
// The compilers check patterns against the C library's rules, which differ on two points:
// - "%C": pass the byte as static_cast<wchar_t>(c); both g++ and clang++ accept that silently;
// - "0" on "%s": wrap the call in ECR_FORMAT_UNCHECKED, which formats the same way with the
//   pattern check switched off for that one call: ECR_FORMAT_UNCHECKED("%018s", text.c_str()).
#include <cstdarg>
#include <string>

// The patterns are checked by the rules of the snprintf that writes them: with MinGW, its own C99
// one (whose rules GCC calls gnu_printf), not the Windows C library's.
#ifdef __MINGW_PRINTF_FORMAT
#define ECR_PRINTF_RULES __MINGW_PRINTF_FORMAT
#else
#define ECR_PRINTF_RULES printf
#endif

namespace ecr {

std::string Format(const char* pattern, ...) __attribute__((format(ECR_PRINTF_RULES, 1, 2)));
std::string FormatV(const char* pattern, std::va_list args);

}  // namespace ecr

// An expression: ecr::Format(...) for a pattern the compilers' printf check rejects.
#define ECR_FORMAT_UNCHECKED(...)                                                             \
    ([&]() {                                                                                  \
        _Pragma("GCC diagnostic push")                                                        \
            _Pragma("GCC diagnostic ignored \"-Wformat\"") return ::ecr::Format(__VA_ARGS__); \
        _Pragma("GCC diagnostic pop")                                                         \
    }())
