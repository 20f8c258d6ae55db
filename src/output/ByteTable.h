#pragma once
// Text rewritten through a table: what each of the 256 byte values becomes (at most six bytes)
// and marks for the bytes that change how the whole text is written (a CSV field's quotes).
// For each byte the whole entry is copied into room made beforehand and the write steps on by
// its length: no branch and no call per byte. The bytes a table leaves as they are (its plain
// bytes: a range, but for up to four others) are found sixteen or eight at a time and copied as
// a block, as most of a register's text is.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ecr {

struct ByteOutput {
    std::array<char, 6> bytes{};
    std::uint8_t length = 0;
    std::uint8_t marks = 0;
};
static_assert(sizeof(ByteOutput) == 8);

// The bytes from `low` up to, not including, `high`, but for the `others`.
struct PlainBytes {
    unsigned char low;
    unsigned char high;
    std::string_view others;  // four at most

    bool Has(unsigned char byte) const {
        return byte >= low && byte < high && others.find(static_cast<char>(byte)) == others.npos;
    }
};

namespace byte_lanes {
typedef unsigned char Lanes16 __attribute__((vector_size(16)));
typedef unsigned char Lanes8 __attribute__((vector_size(8)));
}  // namespace byte_lanes

// The marks of a table whose bytes change nothing beyond themselves.
inline int NoMarks(unsigned char) {
    return 0;
}

class ByteTable {
  public:
    // The table in which a plain byte stays as it is, unmarked, and any other byte b becomes the
    // bytes `output(b)` gives (a std::string of six at most), marked `marks(b)`.
    template <typename Output, typename Marks>
    ByteTable(PlainBytes plain, Output output, Marks marks)
        : low_(Broadcast(plain.low)),
          high_(Broadcast(plain.high)),
          otherCount_(std::min(plain.others.size(), kMostOthers)) {
        for (std::size_t i = 0; i < otherCount_; ++i) {
            others_[i] = Broadcast(static_cast<unsigned char>(plain.others[i]));
        }
        for (std::size_t b = 0; b < entries_.size(); ++b) {
            const auto byte = static_cast<unsigned char>(b);
            const std::string bytes =
                plain.Has(byte) ? std::string(1, static_cast<char>(byte)) : output(byte);
            ByteOutput& entry = entries_[b];
            bytes.copy(entry.bytes.data(), entry.bytes.size());
            entry.length = static_cast<std::uint8_t>(std::min(bytes.size(), entry.bytes.size()));
            entry.marks = static_cast<std::uint8_t>(plain.Has(byte) ? 0 : marks(byte));
        }
    }

    const ByteOutput& operator[](unsigned char byte) const { return entries_[byte]; }

    // How many of the `Lanes` bytes at `bytes` are plain before the first that is not.
    template <typename Lanes>
    std::size_t PlainPrefix(const char* bytes) const {
        const auto other = Others<Lanes>(bytes);
        std::uint64_t words[sizeof other / sizeof(std::uint64_t)];
        std::memcpy(words, &other, sizeof words);
        for (std::size_t i = 0; i < std::size(words); ++i) {
            if (words[i] != 0) {
                return i * sizeof(std::uint64_t) + FirstSetByte(words[i]);
            }
        }
        return sizeof other;
    }

    // The same for the last `count` (1-7) of the eight bytes at `bytes`, on a little-endian
    // machine, where the first byte in memory is the lowest of a word.
    std::size_t PlainPrefixOfLast(const char* bytes, std::size_t count) const {
        const auto other = Others<byte_lanes::Lanes8>(bytes);
        std::uint64_t word;
        std::memcpy(&word, &other, sizeof word);
        word >>= 8 * (sizeof word - count);
        return word == 0 ? count : FirstSetByte(word);
    }

  private:
    using Lanes16 = byte_lanes::Lanes16;
    static constexpr std::size_t kMostOthers = 4;

    // Each lane of the `Lanes` bytes at `bytes` all ones where the byte is not plain, else zero.
    template <typename Lanes>
    Lanes Others(const char* bytes) const {
        Lanes lanes;
        std::memcpy(&lanes, bytes, sizeof lanes);
        auto other = (lanes < Part<Lanes>(low_)) | (lanes >= Part<Lanes>(high_));
        // Straight on from the first other byte there is, with no loop to keep.
        switch (otherCount_) {
            case 4:
                other |= lanes == Part<Lanes>(others_[3]);
                [[fallthrough]];
            case 3:
                other |= lanes == Part<Lanes>(others_[2]);
                [[fallthrough]];
            case 2:
                other |= lanes == Part<Lanes>(others_[1]);
                [[fallthrough]];
            case 1:
                other |= lanes == Part<Lanes>(others_[0]);
                break;
            default:
                break;
        }
        return reinterpret_cast<Lanes>(other);
    }

    // `byte` in every lane.
    static Lanes16 Broadcast(unsigned char byte) {
        Lanes16 lanes;
        std::memset(&lanes, byte, sizeof lanes);
        return lanes;
    }
    // The first lanes of `lanes`.
    template <typename Lanes>
    static Lanes Part(const Lanes16& lanes) {
        Lanes part;
        std::memcpy(&part, &lanes, sizeof part);
        return part;
    }

    // The place in memory of the first byte of `word` that is not zero.
    static std::size_t FirstSetByte(std::uint64_t word) {
        if constexpr (std::endian::native == std::endian::little) {
            return static_cast<std::size_t>(std::countr_zero(word)) / 8;
        } else {
            return static_cast<std::size_t>(std::countl_zero(word)) / 8;
        }
    }

    std::array<ByteOutput, 256> entries_{};
    // The bounds of the plain range and the other bytes, in every lane.
    Lanes16 low_;
    Lanes16 high_;
    std::array<Lanes16, kMostOthers> others_{};
    std::size_t otherCount_;
};

// The room that rewriting a text of `bytes` bytes needs at most.
constexpr std::size_t RewrittenRoom(std::size_t bytes) {
    return 6 * bytes + sizeof(ByteOutput);
}

// Writes `text` through `table` at `to`, which has RewrittenRoom(text.size()) bytes of room;
// returns the end of what is written. The marks of its bytes are or-ed into `marks`.
inline char* Rewrite(const ByteTable& table, std::string_view text, char* to, std::uint8_t& marks) {
    const char* from = text.data();
    const char* const end = from + text.size();
    std::uint8_t seen = 0;
    const auto one = [&] {
        const ByteOutput& output = table[static_cast<unsigned char>(*from++)];
        std::memcpy(to, &output, sizeof output);
        to += output.length;
        seen |= output.marks;
    };
    // The plain bytes before the next other one are copied as a block, the other through the
    // table; a block is copied whole, what follows the plain bytes written over after.
    const auto block = [&]<typename Lanes>(Lanes*) {
        const std::size_t plain = table.PlainPrefix<Lanes>(from);
        std::memcpy(to, from, sizeof(Lanes));
        to += plain;
        from += plain;
        if (plain < sizeof(Lanes)) {
            one();
        }
    };
    while (end - from >= 16) {
        block(static_cast<byte_lanes::Lanes16*>(nullptr));
    }
    while (end - from >= 8) {
        block(static_cast<byte_lanes::Lanes8*>(nullptr));
    }
    // The last bytes of a text of eight or more, seen through the eight that end it: the word
    // shifted down so that its first byte is the next one to write.
    if constexpr (std::endian::native == std::endian::little) {
        while (from < end && text.size() >= 8) {
            const auto count = static_cast<std::size_t>(end - from);
            const std::size_t plain = table.PlainPrefixOfLast(end - 8, count);
            std::uint64_t word;
            std::memcpy(&word, end - 8, sizeof word);
            word >>= 8 * (sizeof word - count);
            std::memcpy(to, &word, sizeof word);
            to += plain;
            from += plain;
            if (plain < count) {
                one();
            }
        }
    }
    while (from < end) {
        one();
    }
    marks |= seen;
    return to;
}

inline char* Rewrite(const ByteTable& table, std::string_view text, char* to) {
    std::uint8_t marks = 0;
    return Rewrite(table, text, to, marks);
}

// Copies `bytes` to `to`; returns the end.
inline char* Put(std::string_view bytes, char* to) {
    std::memcpy(to, bytes.data(), bytes.size());
    return to + bytes.size();
}

}  // namespace ecr
