/*
 * Cuts the trail into entries: the code word decides how many operand words to take, and the
 * position moves on only once the whole entry is there.
 */
#include "keylog/KeyTrailDecoder.h"

namespace ecr::keylog {

bool KeyTrailDecoder::Next(KeyEntry& entry) {
    if (bytes_.size() - position_ < 2) {
        return false;
    }
    const std::uint16_t code = Word(position_);
    const std::size_t operands = static_cast<std::size_t>(OperandWords(code));
    // A kDateTime entry needs 6 bytes; with 5 left, position_ stays at its code.
    if (bytes_.size() - position_ < 2 + 2 * operands) {
        return false;
    }
    entry.code = code;
    entry.operand1 = operands >= 1 ? Word(position_ + 2) : std::uint16_t{0};
    entry.operand2 = operands >= 2 ? Word(position_ + 4) : std::uint16_t{0};
    position_ += 2 + 2 * operands;
    return true;
}

}  // namespace ecr::keylog
