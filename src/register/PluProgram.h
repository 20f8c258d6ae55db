#pragma once
// The register's PLU program "plu.pgm": headerless records of the size "1000.dat" gives for
// file 83. Bytes 0-8 of a record are the PLU code (packed BCD, compared byte for byte, never
// converted), bytes 9-28 the descriptor: up to the first NUL, at most 20 characters; blanks and
// other padding belong to the text. The rest of the record is not used.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ecr {

inline constexpr char kPluProgramName[] = "plu.pgm";
inline constexpr std::size_t kPluCodeSize = 9;
inline constexpr std::size_t kPluDescriptorOffset = 9;
inline constexpr std::size_t kPluDescriptorSize = 20;
// The smallest record that holds the whole descriptor, and the largest record the viewers read.
inline constexpr int kPluRecordSizeMin = 29;
inline constexpr int kPluRecordSizeMax = 256;

using PluCode = std::array<std::uint8_t, kPluCodeSize>;

// True for a record size with which "plu.pgm" can be searched: 29 to 256 bytes.
constexpr bool IsUsablePluRecordSize(int recordSize) {
    return recordSize >= kPluRecordSizeMin && recordSize <= kPluRecordSizeMax;
}

// The descriptor stored at `field`: its bytes up to the first NUL, at most 20, never more than
// `available`.
std::string_view DescriptorText(const std::uint8_t* field, std::size_t available);

// Every code of a "plu.pgm" with the descriptor of the first record that carries it, which is
// what a sequential scan from the start of the file finds. Built by one read of the file in large
// blocks; a last record shorter than the record size is not part of the file's records.
class PluIndex {
  public:
    // An index that finds nothing.
    PluIndex() = default;

    // Reads the file at `path` with records of `recordSize` bytes. A record size that is not
    // usable (IsUsablePluRecordSize) gives an index that finds nothing, without opening the file;
    // so does a file that cannot be opened.
    static PluIndex Load(const std::string& path, int recordSize);

    // The descriptor of the first record whose code equals the 9 bytes at `code` (possibly an
    // empty text); nothing when no record carries the code. `next` is the caller's own place
    // after the code it found last (0 before the first): a report in the program's order finds
    // its next code there without a search. Several threads may look up at once, each with a
    // place of its own.
    std::optional<std::string_view> Find(const std::uint8_t* code, std::size_t& next) const;

    // The number of distinct codes.
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        PluCode code;
        std::uint8_t length;
        std::array<char, kPluDescriptorSize> text;
    };

    void Insert(const std::uint8_t* record);
    void Append(const std::uint8_t* record);
    // Hashes every entry into a table of room for `entries` (after the order broke, or to grow).
    void BuildSlots(std::size_t entries);
    // The slot holding `code`, or the free slot where it belongs.
    std::size_t SlotOf(const std::uint8_t* code, std::uint64_t hash) const;
    // The index of the entry with `code`, tried first at `next`; nothing when there is none.
    std::optional<std::size_t> Locate(const std::uint8_t* code, std::size_t next) const;

    std::vector<Entry> entries_;  // first records of every code, in file order
    // While the codes rise from record to record (a program kept in code order), the entries are
    // sorted and searched by bisection; the hash table is built when the order first breaks.
    bool rising_ = true;
    // Open addressing: the high half of the code's hash and the entry index + 1 in the low half;
    // 0 for a free slot. The hash half spares most visits to entries of other codes.
    std::vector<std::uint64_t> slots_;
};

}  // namespace ecr
