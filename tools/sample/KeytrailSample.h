#pragma once
// The register's key and event log: "keytrail.pgm" of a shop's sessions (sign-ons, mode changes,
// dates, items entered by NLU keys, key links and numbered keys, subtotals, payments, an error
// and its clear, a memory clear, a power failure), with the program files that name its keys:
// "funckey.pgm" (function keys and key links) and the NLU tables "nlu.pgm" and "RKBDNLU.pgm",
// whose keys enter the PLUs of the sample's "plu.pgm". Their record sizes are those the sample's
// "1000.dat" lists.
#include <cstddef>
#include <cstdint>

#include "sample/Bytes.h"

namespace ecr::sample {

// The keys of the sample NLU tables: nlu.pgm has 120 (codes 1002-1121), RKBDNLU.pgm 60 (codes
// 11003-11062). The last key of each table enters a code that "plu.pgm" does not hold.
inline constexpr int kSampleNluKeys = 120;
inline constexpr int kSampleRkbdNluKeys = 60;

// "funckey.pgm": a record for every code from 1 to 799 (record code - 1).
Bytes MakeFuncKeyProgram();
// An NLU table of `keys` records entering PLUs spread over the first `pluCount` of the sample.
Bytes MakeNluTable(int keys, int recordSize, std::size_t pluCount, std::size_t firstPlu);

// Exactly `entries` entries of the shop's key trail (about a third of them NLU keys), opening
// with a date, REG mode and a sign-on; deterministic for a seed.
Bytes MakeKeyTrail(std::uint32_t seed, std::size_t entries);

}  // namespace ecr::sample
