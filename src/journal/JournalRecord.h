#pragma once
// One record of the register's electronic journal ("ej_*.rep"): 45 bytes, no file header.
//   0-39  the printed line, up to the first NUL (a 40-character line has none)
//   40    unused
//   41-42 the transaction types of the line, 16-bit little-endian: bit n is type n (0-13)
//   43-44 unused
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "register/LittleEndian.h"

namespace ecr::journal {

inline constexpr int kJournalRecordSize = 45;
inline constexpr std::size_t kJournalLineLength = 40;
inline constexpr std::size_t kTypeMaskOffset = 41;

inline std::uint16_t RecordTypeMask(const unsigned char* record) {
    return Le16(record + kTypeMaskOffset);
}

// The 40 bytes of the line field, the text and what follows its NUL.
inline std::string_view RecordLineField(const unsigned char* record) {
    return std::string_view(reinterpret_cast<const char*>(record), kJournalLineLength);
}

}  // namespace ecr::journal
