#include "journal/LineTranslation.h"

#include "journal/JournalRecord.h"
#include "register/TextUpToNul.h"

#include <cstdint>
#include <cstring>

namespace ecr::journal {
namespace {

// Sixteen or eight bytes worked on at once.
typedef unsigned char Lanes16 __attribute__((vector_size(16)));
typedef unsigned char Lanes8 __attribute__((vector_size(8)));

template <class Lanes>
bool AnySet(Lanes lanes) {
    // Two words for Lanes16, one for Lanes8.
    std::uint64_t words[sizeof lanes / sizeof(std::uint64_t)];
    std::memcpy(words, &lanes, sizeof lanes);
    std::uint64_t any = 0;
    for (std::uint64_t word : words) {
        any |= word;
    }
    return any != 0;
}

// A byte is changed by XOR with the difference of its two values. `doubleWidth` collects the
// lanes that held 0x14.
template <class Lanes>
void TranslateBlock(const char* from, char* to, Lanes& doubleWidth) {
    Lanes bytes;
    // The whole block is loaded before it is stored, so `from` and `to` may be the same place;
    // memcpy also allows unaligned addresses.
    std::memcpy(&bytes, from, sizeof bytes);
    // A vector comparison fills each matching lane with ones and the others with zeros, so the
    // result works as a mask.
    const auto marks = reinterpret_cast<Lanes>(bytes == 0x14);
    const auto euros = reinterpret_cast<Lanes>(bytes == 0xAC);
    doubleWidth |= marks;
    // 0x14 ^ 0x20 is 0x34, and 0x14 ^ 0x34 gives back the blank. A lane cannot match both values,
    // so at most one difference is applied to it.
    bytes ^= (marks & (0x14 ^ ' ')) ^ (euros & (0xAC ^ 0x80));
    std::memcpy(to, &bytes, sizeof bytes);
}

bool TranslateByte(char from, char& to) {
    const auto byte = static_cast<unsigned char>(from);
    to = byte == 0x14 ? ' ' : byte == 0xAC ? static_cast<char>(0x80) : from;
    return byte == 0x14;
}

}  // namespace

std::size_t TranslateJournalField(const char* field, char* to) {
    // The three blocks below cover the field exactly, 16 + 16 + 8 = 40; another field length would
    // need other blocks.
    static_assert(kJournalLineLength == 2 * sizeof(Lanes16) + sizeof(Lanes8));
    Lanes16 wide{};
    Lanes8 narrow{};
    TranslateBlock(field, to, wide);
    TranslateBlock(field + sizeof(Lanes16), to + sizeof(Lanes16), wide);
    TranslateBlock(field + 2 * sizeof(Lanes16), to + 2 * sizeof(Lanes16), narrow);
    // Translation neither makes nor removes a NUL, so the length found in the source also fits the
    // output.
    return TextUpToNul(field, kJournalLineLength).size();
}

std::size_t TranslateJournalField(const char* field, char* to, bool& doubleWidth) {
    // Each block's marks are kept apart, so that those after the line's end can be left out.
    Lanes16 first{};
    Lanes16 second{};
    Lanes8 third{};
    TranslateBlock(field, to, first);
    TranslateBlock(field + sizeof(Lanes16), to + sizeof(Lanes16), second);
    TranslateBlock(field + 2 * sizeof(Lanes16), to + 2 * sizeof(Lanes16), third);
    const std::size_t length = TextUpToNul(field, kJournalLineLength).size();
    doubleWidth = false;
    if (!AnySet(first) && !AnySet(second) && !AnySet(third)) {
        return length;  // no mark in the whole field, as in most records
    }
    unsigned char marks[kJournalLineLength];
    std::memcpy(marks, &first, sizeof first);
    std::memcpy(marks + sizeof first, &second, sizeof second);
    std::memcpy(marks + 2 * sizeof first, &third, sizeof third);
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + sizeof any <= length; i += sizeof any) {
        std::uint64_t word;
        std::memcpy(&word, marks + i, sizeof word);
        any |= word;
    }
    for (; i < length; ++i) {
        any |= marks[i];
    }
    doubleWidth = any != 0;
    return length;
}

bool TranslateJournalText(const char* from, char* to, std::size_t length) {
    Lanes16 wideMarks{};
    Lanes8 narrowMarks{};
    bool byteMarks = false;
    std::size_t i = 0;
    for (; i + sizeof(Lanes16) <= length; i += sizeof(Lanes16)) {
        TranslateBlock(from + i, to + i, wideMarks);
    }
    // Fewer than 16 bytes remain, so one block of eight is enough: length 29 is done as 16 + 8 + 5
    // single bytes.
    if (i + sizeof(Lanes8) <= length) {
        TranslateBlock(from + i, to + i, narrowMarks);
        i += sizeof(Lanes8);
    }
    for (; i < length; ++i) {
        byteMarks |= TranslateByte(from[i], to[i]);
    }
    return AnySet(wideMarks) || AnySet(narrowMarks) || byteMarks;
}

}  // namespace ecr::journal
