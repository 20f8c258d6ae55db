#pragma once
// The framing of a fuzz input that carries several things at once (option bytes, texts, the
// files of a register folder): a piece is a 16-bit little-endian length and that many bytes,
// the last piece is simply the rest of the input. A length beyond the input's end gives what is
// left, so an input cut short (libFuzzer cuts seeds to -max_len) still reads, with the last file
// shorter. The seed maker writes the same framing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ecr::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}

    bool Empty() const { return rest_.empty(); }

    // The next byte; 0 once the input is used up.
    std::uint8_t Byte() {
        if (rest_.empty()) {
            return 0;
        }
        const std::uint8_t byte = rest_.front();
        rest_ = rest_.subspan(1);
        return byte;
    }

    // Two bytes, little-endian, as a signed 16-bit number (what the register's files hold).
    int Signed16() {
        const int low = Byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | Byte() << 8));
    }

    // The next `count` bytes (fewer at the end).
    std::span<const std::uint8_t> Take(std::size_t count) {
        const std::span<const std::uint8_t> taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    std::span<const std::uint8_t> Piece() {
        const std::size_t low = Byte();
        return Take(low | std::size_t{Byte()} << 8);
    }

    std::string PieceText() { return Text(Piece()); }

    std::span<const std::uint8_t> Rest() {
        const std::span<const std::uint8_t> rest = rest_;
        rest_ = {};
        return rest;
    }

    static std::string Text(std::span<const std::uint8_t> bytes) {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

  private:
    std::span<const std::uint8_t> rest_;
};

// The writing side, for the seeds.
inline constexpr std::size_t kLongestPiece = 0xFFFF;

// Appends `bytes` as a piece (cut to the longest a piece can be).
inline void AppendPiece(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    const std::size_t length = std::min(bytes.size(), kLongestPiece);
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

inline void AppendPiece(std::vector<std::uint8_t>& out, std::string_view text) {
    AppendPiece(out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace ecr::fuzz
