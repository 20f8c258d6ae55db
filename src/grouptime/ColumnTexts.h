#pragma once
// The register's totals entries and the column texts made from them: count, amount and the
// average per transaction, all through the packed-decimal engine (no floating point).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Result.h"

namespace ecr::grouptime {

// A totals entry: bytes 0-3 the count, bytes 4-8 the amount, both signed packed decimal with two
// implied decimals.
inline constexpr std::size_t kTotalsEntrySize = 9;
inline constexpr std::size_t kCountSize = 4;
inline constexpr std::size_t kAmountSize = 5;
using TotalsEntry = std::span<const std::uint8_t, kTotalsEntrySize>;

inline std::span<const std::uint8_t> CountField(TotalsEntry entry) {
    return entry.first<kCountSize>();
}
inline std::span<const std::uint8_t> AmountField(TotalsEntry entry) {
    return entry.last<kAmountSize>();
}

// True when `zeroSkip` is 1 and every byte of the entry is zero.
bool IsSkippedZero(TotalsEntry entry, int zeroSkip);

// The count with its decimals, ".00" dropped (150 gives "1.50", 300 gives "3"), into `text`; a
// failure for invalid packed data.
Status CountText(TotalsEntry entry, std::string& text);
// The amount with two decimals (5 gives "0.05"), into `text`.
Status AmountText(TotalsEntry entry, std::string& text);

// The sums over the periods: a 7-byte count and an 8-byte amount, signed packed.
struct Totals {
    std::array<std::uint8_t, 7> count{};
    std::array<std::uint8_t, 8> amount{};
};

// Adds the entry's count and amount to the totals.
Status AddToTotals(Totals& totals, TotalsEntry entry);

// The texts of the TOTAL line.
Status TotalCountText(const Totals& totals, std::string& text);
Status TotalAmountText(const Totals& totals, std::string& text);

// The average per transaction ("AV/TRNS"): amount / count cut off after two decimals (123.45 and
// 3 give "41.15"). Nothing when there is none (a zero or negative amount or count); a failure
// when it cannot be formed (an amount or count of ten characters or more, invalid data).
Result<std::optional<std::string>> AverageText(std::span<const std::uint8_t> amount,
                                               std::span<const std::uint8_t> count);
// The average's column: AverageText, empty where there is none or it cannot be formed.
std::string AverageColumn(std::span<const std::uint8_t> amount,
                          std::span<const std::uint8_t> count);

}  // namespace ecr::grouptime
