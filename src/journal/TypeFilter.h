#pragma once
// Which transaction types are listed: the tick states of the window's fourteen type boxes, taken
// as one value when a load or a sheet fill begins. Bit n stands for type n (its box is
// TypeBox(n) of FilterBoxes.h):
//   0 cash        1 cheque      2 misc tender   3 percent        4 RA/PO
//   5 return      6 corr./void  7 no sale       8 cancel         9 negative items
//   10 reports    11 program scan  12 check tracking  13 clerk interrupt
#include <cstdint>

namespace ecr::journal {

inline constexpr int kTransactionTypeCount = 14;
inline constexpr std::uint16_t kAllTransactionTypes = (1u << kTransactionTypeCount) - 1;

struct TypeFilter {
    std::uint16_t tickedTypes = kAllTransactionTypes;

    bool IsTicked(int type) const;
    // A type outside 0-13 is left alone.
    void SetTicked(int type, bool ticked);
    bool operator==(const TypeFilter&) const = default;
};

// Whether a record with `typeMask` belongs to at least one ticked type. Bits 14 and 15 of the
// mask stand for no type, so a record with only those (or none) is never listed.
inline bool PassesFilter(const TypeFilter& filter, std::uint16_t typeMask) {
    return (typeMask & filter.tickedTypes & kAllTransactionTypes) != 0;
}

}  // namespace ecr::journal
