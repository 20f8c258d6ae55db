#pragma once
// Register text on its way to a terminal or a text file: the register's bytes never drive
// either. Each control byte (0x00-0x1F, 0x7F) and each of the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D, whose code points are C1 controls) shows as one
// visible character, so that fixed-width columns stay in line and a line stays one line.
#include <string>
#include <string_view>

namespace ecr {

// The stand-in of a control byte in Windows-1252 output.
inline constexpr char kControlStandIn = '?';

// `cp1252` as UTF-8, appended to `out`: a control byte as its Unicode control picture (U+2400
// plus the byte, U+2421 for 0x7F), an undefined byte as U+FFFD.
void AppendVisibleUtf8(std::string& out, std::string_view cp1252);
// The same written at `to`, which has RewrittenRoom(cp1252.size()) bytes of room (ByteTable.h);
// returns the end of what is written.
char* WriteVisibleUtf8(std::string_view cp1252, char* to);

// `cp1252` appended to `out` as it is, a control or undefined byte as kControlStandIn.
void AppendVisibleCp1252(std::string& out, std::string_view cp1252);

}  // namespace ecr
