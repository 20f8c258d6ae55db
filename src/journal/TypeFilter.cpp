/*
 * Reads and changes single tick bits of the type mask.
 */
#include "journal/TypeFilter.h"

namespace ecr::journal {

bool TypeFilter::IsTicked(int type) const {
    // The range is tested first because shifting by a negative count is undefined.
    return type >= 0 && type < kTransactionTypeCount && (tickedTypes >> type & 1u) != 0;
}

void TypeFilter::SetTicked(int type, bool ticked) {
    if (type < 0 || type >= kTransactionTypeCount) {
        return;
    }
    const auto bit = static_cast<std::uint16_t>(1u << type);
    // The operands are promoted to int, hence the cast back to 16 bits.
    tickedTypes = static_cast<std::uint16_t>(ticked ? tickedTypes | bit : tickedTypes & ~bit);
}

}  // namespace ecr::journal
