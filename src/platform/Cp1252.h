#pragma once
// Windows-1252, the register's and the host utility's code page. Every text inside the suite
// is held in it; conversion happens only where text leaves for the screen, printer or workbook.
#include <optional>
#include <string>
#include <string_view>

namespace ecr {

// Each byte to its character; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the code points of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendCp1252AsUtf8(std::string& out, std::string_view bytes);

// The character of one byte, as Cp1252ToUtf8 maps it.
char32_t Cp1252CodePoint(unsigned char byte);
// `codePoint` (below U+10000) appended to `out` in UTF-8.
void AppendCodePointAsUtf8(std::string& out, char32_t codePoint);

// The inverse; a character the code page cannot hold, or malformed UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The bytes of `utf8` when every character is a printable one of the code page: neither a control
// (0x00-0x1F, 0x7F) nor one of the five undefined bytes. Nothing otherwise, and for malformed
// UTF-8.
std::optional<std::string> Utf8ToPrintableCp1252(std::string_view utf8);

}  // namespace ecr
