#pragma once
// The register's journal bytes as the list and the sheet show them: 0x14 (the register's
// double-width mark) becomes a blank, 0xAC (its euro sign) becomes 0x80, the euro sign of
// Windows-1252. Every other byte stays.
#include <cstddef>

namespace ecr::journal {

// Translates `length` bytes from `from` into `to` (the same place, or one that does not overlap
// it). True when one of them was 0x14.
bool TranslateJournalText(const char* from, char* to, std::size_t length);

// A record's 40-byte line field into `to`, which has room for all 40 bytes: the line is the
// field up to its first NUL. Returns the line's length; the bytes after it are scratch.
std::size_t TranslateJournalField(const char* field, char* to);
// The same; `doubleWidth` tells whether the line held 0x14.
std::size_t TranslateJournalField(const char* field, char* to, bool& doubleWidth);

// The same in place.
inline bool TranslateJournalText(char* text, std::size_t length) {
    return TranslateJournalText(text, text, length);
}

}  // namespace ecr::journal
