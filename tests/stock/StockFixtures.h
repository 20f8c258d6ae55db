#pragma once
// Stock report records built byte by byte for the tests, and the report's lines as the register
// prints them.
#include <string>
#include <string_view>

#include "sample/Bytes.h"
#include "support/PluRecords.h"

namespace ecr::test {

// A 13-byte stock record: code and 4 count bytes as given.
inline sample::Bytes StockRecord(std::uint64_t plu, std::initializer_list<int> countBytes) {
    sample::Bytes record = PluCodeOf(plu);
    sample::AppendBytes(record, countBytes);
    return record;
}

// A 33-byte stock record: code, descriptor (NUL-padded to 20) and 4 count bytes.
inline sample::Bytes StockRecordWithDescriptor(std::uint64_t plu, std::string_view descriptor,
                                               std::initializer_list<int> countBytes) {
    sample::Bytes record = PluCodeOf(plu);
    sample::AppendText(record, descriptor, 20);
    sample::AppendBytes(record, countBytes);
    return record;
}

// A stock line: the code's digits zero-filled to 18 columns, the descriptor and the count text
// right-aligned in 20 and 9.
inline std::string StockLineText(const std::string& code, const std::string& descriptor,
                                 const std::string& count) {
    return std::string(18 - code.size(), '0') + code + " " +
           std::string(20 - descriptor.size(), ' ') + descriptor + " " +
           std::string(9 - count.size(), ' ') + count;
}

// The heading and the rule under the header lines, in English.
inline const std::string kStockHeading = "                 #           DESCRIPTOR     COUNT";
inline const std::string kStockRule(49, '-');

}  // namespace ecr::test
