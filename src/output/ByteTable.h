#pragma once
// Text rewritten through a table: what each of the 256 byte values becomes (at most six bytes)
// and marks for the bytes that change how the whole text is written (a CSV field's quotes).
// For each byte the whole entry is copied into room made beforehand and the write steps on by
// its length: no branch and no call per byte. The bytes a table leaves as they are (its plain
// bytes: a range, but for up to four others) are checked sixteen or eight at a time and copied
// as a block where all of them are plain, as most of a register's text is.
#include <algorithm>
#include <array>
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

// The marks of a table whose bytes change nothing beyond themselves.
inline int NoMarks(unsigned char) {
    return 0;
}

class ByteTable {
  public:
    // The table in which a plain byte stays as it is, unmarked, and any other byte b becomes the
    // bytes `output(b)` gives (a std::string of six at most), marked `marks(b)`.
    template <typename Output, typename Marks>
    ByteTable(PlainBytes plain, Output output, Marks marks) : low_(plain.low), high_(plain.high) {
        others_.fill(plain.high);  // a byte that is not plain already: comparing it changes nothing
        std::copy_n(plain.others.begin(), std::min(plain.others.size(), others_.size()),
                    others_.begin());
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

    // Whether the `Lanes` bytes at `bytes` are all plain.
    template <typename Lanes>
    bool AllPlain(const char* bytes) const {
        Lanes lanes;
        std::memcpy(&lanes, bytes, sizeof lanes);
        auto other = (lanes < low_) | (lanes >= high_);
        for (const unsigned char byte : others_) {
            other |= lanes == byte;
        }
        std::uint64_t words[sizeof lanes / sizeof(std::uint64_t)];
        std::memcpy(words, &other, sizeof words);
        std::uint64_t any = 0;
        for (const std::uint64_t word : words) {
            any |= word;
        }
        return any == 0;
    }

  private:
    std::array<ByteOutput, 256> entries_{};
    unsigned char low_;
    unsigned char high_;
    std::array<unsigned char, 4> others_{};
};

// The room that rewriting a text of `bytes` bytes needs at most.
constexpr std::size_t RewrittenRoom(std::size_t bytes) {
    return 6 * bytes + sizeof(ByteOutput);
}

namespace byte_lanes {
typedef unsigned char Lanes16 __attribute__((vector_size(16)));
typedef unsigned char Lanes8 __attribute__((vector_size(8)));
}  // namespace byte_lanes

// Writes `text` through `table` at `to`, which has RewrittenRoom(text.size()) bytes of room;
// returns the end of what is written. The marks of its bytes are or-ed into `marks`.
inline char* Rewrite(const ByteTable& table, std::string_view text, char* to, std::uint8_t& marks) {
    const char* from = text.data();
    const char* const end = from + text.size();
    std::uint8_t seen = 0;
    const auto each = [&](std::size_t bytes) {
        for (const char* const stop = from + bytes; from < stop; ++from) {
            const ByteOutput& output = table[static_cast<unsigned char>(*from)];
            std::memcpy(to, &output, sizeof output);
            to += output.length;
            seen |= output.marks;
        }
    };
    const auto block = [&]<typename Lanes>(Lanes*) {
        constexpr std::size_t kBytes = sizeof(Lanes);
        if (table.AllPlain<Lanes>(from)) {
            std::memcpy(to, from, kBytes);
            to += kBytes;
            from += kBytes;
        } else {
            each(kBytes);
        }
    };
    while (end - from >= 16) {
        block(static_cast<byte_lanes::Lanes16*>(nullptr));
    }
    if (end - from >= 8) {
        block(static_cast<byte_lanes::Lanes8*>(nullptr));
    }
    each(static_cast<std::size_t>(end - from));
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
