#pragma once
// The stock report's own packed-BCD conversions: the digit text of a PLU code or a count field,
// the count in hundredths it stands for, and the count as shown ("12.50").
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ecr::stock {

// The digits of `length` packed bytes, high nibble first, without leading zeros ("0" when there
// are none). The low nibble of the last byte is a sign when above 9: 0xD puts "-" in front, any
// other adds nothing. A nibble above 9 elsewhere becomes the character 0x30 plus its value.
// Writes at most 2 x length characters to `dest` (no terminator) and returns how many; -1, with
// nothing written, when `room` is smaller than 2 x length or the field is empty.
int BcdDigitText(const std::uint8_t* field, std::size_t length, char* dest, std::size_t room);

// True when every nibble of the `length` packed bytes before the last one is a digit (0-9): the
// field holds a number, its last nibble being a digit or the sign. False for an empty field.
bool IsPackedNumber(const std::uint8_t* field, std::size_t length);

inline constexpr std::size_t kStockCountSize = 4;

// The count of a 4-byte count field in hundredths: its digit text read as a decimal integer (an
// optional "-", then the digits up to the first other character; no digits give 0).
int StockCount(const std::uint8_t* field);

// Room for the count text of any int.
inline constexpr std::size_t kCountTextRoom = 16;

// The count in hundredths as "%d.%02d" shows the whole units and the hundredths, with the sign
// in front of the whole value: -7 gives "-0.07". Writes into `dest` and returns the text.
std::string_view CountText(int hundredths, char (&dest)[kCountTextRoom]);

// What stands for the count of a count field that holds no number (IsPackedNumber), on the
// screen and in the workbook: its nibbles are no count the register wrote.
inline constexpr std::string_view kNoCountText = "?";

}  // namespace ecr::stock
