#pragma once
// printf-style formatting into a std::string, with the register's patterns used as they stand.
//
// Differences from the C library, as the register's printouts need them:
// - "%C" takes an int and writes it as one byte (the report kind letter);
// - a "0" flag on "%s" pads the text on the left with zero digits ("%018s" of "123" gives
//   fifteen "0" and "123");
// - widths and precisions count bytes (texts are Windows-1252).
#include <cstdarg>
#include <string>

namespace ecr {

std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* pattern, std::va_list args);

}  // namespace ecr
