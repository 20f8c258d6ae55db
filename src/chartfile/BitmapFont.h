#pragma once
// The chart files' own lettering: a bitmap face of 5 by 7 dots in a cell of 6 by 10 (two rows
// above the capitals for their accents, one below for a cedilla), for the printable ASCII
// characters and the accented letters of the register's code page, which are drawn as their
// letter under or over the accent. Any other character is a hollow box.
#include <array>
#include <cstdint>

namespace ecr::chartfile {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 10;

// The dots of one character: row 0 at the top, bit 0 the leftmost column.
using Glyph = std::array<std::uint8_t, kCellHeight>;

// The glyph of a Windows-1252 byte.
Glyph GlyphOf(unsigned char cp1252);

}  // namespace ecr::chartfile
