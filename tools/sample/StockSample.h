#pragma once
// The PLU side of the sample folder: the register file list "1000.dat", the option file
// "SMODE_OPT.PGM", the PLU program "plu.pgm" and a PLU stock report "STOCK001.REP" written
// without descriptors, with its header file "STOCK001.inf". The key-trail sample refers to the
// same PLUs and finds the record sizes of its program files in the same file list.
#include <cstddef>
#include <cstdint>

#include "sample/Bytes.h"
#include "sample/Sample.h"

namespace ecr::sample {

// The record sizes "1000.dat" lists for the function keys (file 2), the two NLU tables (18, 19)
// and the PLU program (83).
inline constexpr int kSampleFuncKeyRecordSize = 24;
inline constexpr int kSampleNluRecordSize = 16;
inline constexpr int kSampleRkbdNluRecordSize = 16;
inline constexpr int kSamplePluRecordSize = 48;

// The number of PLUs in the sample's PLU program: 200 for each step of the scale.
std::size_t SamplePluCount(const SampleOptions& options);

// The 9-byte packed code of PLU `index`: the first hundred are shop numbers 1-100, the others
// 13-digit article numbers. Distinct for every index.
Bytes SamplePluCode(std::size_t index);

// A PLU program of `count` records of `recordSize` bytes (at least 29) for PLUs 0 to count - 1:
// code, descriptor, then price, group and status bytes as far as the record reaches.
Bytes MakePluProgram(std::uint32_t seed, std::size_t count, int recordSize);

// A stock report of `count` records, 13 bytes each, or 33 with descriptors: the PLUs in order
// (wrapping round after `pluCount`), with about one code in fifty that the PLU program does
// not hold, one count in ten zero and one in thirty negative.
Bytes MakeStockReport(std::uint32_t seed, std::size_t count, std::size_t pluCount,
                      bool withDescriptors);

}  // namespace ecr::sample
