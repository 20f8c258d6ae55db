#pragma once
// Walks the bytes of a key-trail file entry by entry: 16-bit little-endian words, each code
// followed by its operand words.
#include <cstddef>
#include <cstdint>
#include <span>

#include "keylog/KeyCode.h"
#include "register/LittleEndian.h"

namespace ecr::keylog {

class KeyTrailDecoder {
  public:
    explicit KeyTrailDecoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The next entry; false at the end of the bytes, at an odd last byte, and at an entry whose
    // operands are cut off by the end (that entry and anything after it are not given).
    [[nodiscard]] bool Next(KeyEntry& entry);

    // Where the bytes not yet given as entries start: the end of the bytes, or the piece of an
    // entry that they cut off.
    std::size_t Position() const { return position_; }

  private:
    std::uint16_t Word(std::size_t at) const { return Le16(bytes_.data() + at); }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace ecr::keylog
