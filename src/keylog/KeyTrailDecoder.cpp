#include "keylog/KeyTrailDecoder.h"

namespace ecr::keylog {

bool KeyTrailDecoder::Next(KeyEntry& entry) {
    if (bytes_.size() - position_ < 2) {
        return false;
    }
    const std::uint16_t code = Word(position_);
    const std::size_t operands = static_cast<std::size_t>(OperandWords(code));
    if (bytes_.size() - position_ < 2 + 2 * operands) {
        position_ = bytes_.size();
        return false;
    }
    entry.code = code;
    entry.operand1 = operands >= 1 ? Word(position_ + 2) : std::uint16_t{0};
    entry.operand2 = operands >= 2 ? Word(position_ + 4) : std::uint16_t{0};
    position_ += 2 + 2 * operands;
    return true;
}

std::size_t KeyTrailDecoder::CountEntries(std::span<const std::uint8_t> bytes) {
    KeyTrailDecoder decoder(bytes);
    KeyEntry entry;
    std::size_t count = 0;
    while (decoder.Next(entry)) {
        ++count;
    }
    return count;
}

}  // namespace ecr::keylog
