#pragma once
// The register's electronic journal: 45-byte records of a shop's days of receipts (cash, cheque
// and card sales, discounts, voids, returns, cancels, no-sales, paid-outs) with an X and a Z
// report at the close of each day.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sample/Bytes.h"

namespace ecr::sample {

// `days` whole shop days, each closed with its X and Z reports.
Bytes MakeJournalDays(std::uint32_t seed, std::size_t days);
// Exactly `recordCount` records: as many days as it takes, the last one cut at the count.
Bytes MakeJournal(std::uint32_t seed, std::size_t recordCount);

// One journal record: the line (NUL-padded or cut to 40 bytes), an unused byte, the type mask
// (16-bit little-endian) and two unused bytes.
void AppendJournalRecord(Bytes& out, std::string_view line, int typeMask);

}  // namespace ecr::sample
