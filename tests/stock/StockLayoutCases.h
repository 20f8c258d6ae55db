#pragma once
// Stock report files whose layout the option file names wrongly, or no layout fits, each with
// the stock lines the report shows for it (zero counts skipped, no "plu.pgm"), or the message.
// The window, the workbook and ecrreport are tested with the same cases.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "StockFixtures.h"

namespace ecr::test {

struct StockEntryText {
    std::string code;        // digits without zero fill, as the workbook's column A holds them
    std::string descriptor;  // as column B holds it
    std::string count;       // the count text of the line
};

struct StockLayoutCase {
    const char* name;
    // The first byte of "SMODE_OPT.PGM" beside the report; nothing: no option file, so the
    // profile's default of 33-byte records stands.
    std::optional<std::uint8_t> option;
    sample::Bytes report;
    std::vector<StockEntryText> entries;
    bool noLayoutFits = false;  // "FILE FORMAT ERROR : <report>" and no stock lines
};

inline void PrintTo(const StockLayoutCase& c, std::ostream* out) {
    *out << c.name;
}

inline constexpr std::uint8_t kWithDescriptors = 0x08;
inline constexpr std::uint8_t kWithoutDescriptors = 0x00;

// Three 13-byte records as the register writes them: counts with the sign nibble C or D, the
// last one zero. 39 bytes: a whole number of 13-byte records only.
inline sample::Bytes ThreeShortRecords() {
    return Join({StockRecord(1, {0x00, 0x00, 0x12, 0x5C}), StockRecord(2, {0x00, 0x01, 0x25, 0x0D}),
                 StockRecord(3, {0x00, 0x00, 0x00, 0x00})});
}
inline const std::vector<StockEntryText> kThreeShortRecordsShown = {{"1", "", "1.25"},
                                                                    {"2", "", "-12.50"}};

// 429 bytes, as many as 33 records of 13 bytes or 13 of 33, every byte packed digits: both
// layouts read it cleanly. Byte 8 holds the code 1 of the first record in both layouts; bytes
// 9-12 the count 1.00 of the first 13-byte record (the first descriptor byte of a 33-byte one is
// NUL there); byte 31 the count 2.00 of the first 33-byte record (inside the code of the third
// 13-byte record, whose count is zero). Every other count is zero.
inline sample::Bytes TwoLayoutsAlike() {
    sample::Bytes bytes(429, 0);
    bytes[8] = 0x01;
    bytes[11] = 0x01;
    bytes[31] = 0x02;
    return bytes;
}

// Thirteen 33-byte records named "SMOKED SALMON", 429 bytes: read as 13-byte records, 19 of
// the 33 codes run into the names' letters ("O" is 0x4F, "K" 0x4B, "N" 0x4E).
inline sample::Bytes ThirteenNamedRecords() {
    sample::Bytes bytes;
    for (std::uint64_t plu = 1; plu <= 13; ++plu) {
        AppendField(bytes,
                    StockRecordWithDescriptor(plu, "SMOKED SALMON", {0x00, 0x00, 0x01, 0x00}));
    }
    return bytes;
}
inline std::vector<StockEntryText> ThirteenNamedRecordsShown() {
    std::vector<StockEntryText> shown;
    for (int plu = 1; plu <= 13; ++plu) {
        shown.push_back({std::to_string(plu), "SMOKED SALMON", "1.00"});
    }
    return shown;
}

// Two damaged codes among 28 13-byte records of the count 1.00, and a stray last byte: 365
// bytes, neither layout's record size divides them. The register prints every record, the odd
// nibbles as the characters 0x30 plus their values.
inline constexpr int kFewOddCodesRecords = 28;
inline sample::Bytes FewOddCodes() {
    const std::initializer_list<int> one = {0x00, 0x00, 0x10, 0x0C};
    sample::Bytes bytes;
    for (int record = 1; record <= kFewOddCodesRecords; ++record) {
        if (record == 10) {
            sample::AppendBytes(bytes, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x07});
            sample::AppendBytes(bytes, one);
        } else if (record == 20) {
            sample::AppendBytes(bytes, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1D, 0x08});
            sample::AppendBytes(bytes, one);
        } else {
            AppendField(bytes, StockRecord(static_cast<std::uint64_t>(record), one));
        }
    }
    bytes.push_back(0x00);
    return bytes;
}
inline std::vector<StockEntryText> FewOddCodesShown() {
    std::vector<StockEntryText> shown;
    for (int record = 1; record <= kFewOddCodesRecords; ++record) {
        const std::string code = record == 10   ? ":07"
                                 : record == 20 ? "1=08"
                                                : std::to_string(record);
        shown.push_back({code, "", "1.00"});
    }
    return shown;
}

inline std::vector<StockLayoutCase> StockLayoutCases() {
    sample::Bytes cut = ThreeShortRecords();
    cut.resize(cut.size() - 20);
    const std::string letter =
        "Stock count 2024, shop 2: coffee 12 bags, tea 40 bags, sugar 3 sacks.\r\n";
    sample::Bytes text;
    for (int line = 0; line < 6; ++line) {
        text.insert(text.end(), letter.begin(), letter.end());
    }
    return {
        {"OptionWithDescriptorsOverShortRecords", kWithDescriptors, ThreeShortRecords(),
         kThreeShortRecordsShown},
        {"NoOptionFileOverShortRecords", std::nullopt, ThreeShortRecords(),
         kThreeShortRecordsShown},
        {"OptionWithoutDescriptorsOverRecordsWithThem",
         kWithoutDescriptors,
         Join({StockRecordWithDescriptor(123, "COLA", {0x00, 0x00, 0x12, 0x50}),
               StockRecordWithDescriptor(7, "TEA", {0x00, 0x00, 0x00, 0x5D}),
               StockRecordWithDescriptor(8, "", {0x00, 0x00, 0x00, 0x00})}),
         {{"123", "COLA", "12.50"}, {"7", "TEA", "-0.05"}}},
        {"BothSizesFitShortRecordsAsTheOptionSays",
         kWithoutDescriptors,
         TwoLayoutsAlike(),
         {{"1", "", "1.00"}}},
        {"BothSizesFitRecordsWithDescriptorsAsTheOptionSays",
         kWithDescriptors,
         TwoLayoutsAlike(),
         {{"1", "", "2.00"}}},
        {"BothSizesFitButTheOptionsLayoutReadsLetters", kWithoutDescriptors, ThirteenNamedRecords(),
         ThirteenNamedRecordsShown()},
        {"AFewOddCodesKeepTheOptionsLayout", kWithoutDescriptors, FewOddCodes(),
         FewOddCodesShown()},
        {"ShortLastRecordKeepsTheOption", kWithoutDescriptors, cut, {{"1", "", "1.25"}}},
        {"CountFieldsOfOtherNibblesShowNoCount",
         kWithoutDescriptors,
         Join({StockRecord(1, {0x00, 0x00, 0x12, 0x5C}), StockRecord(2, {0x0A, 0x00, 0x00, 0x0C}),
               StockRecord(3, {0x00, 0x00, 0x00, 0x00}), StockRecord(4, {0x00, 0x00, 0xB0, 0x00})}),
         {{"1", "", "1.25"}, {"2", "", "?"}, {"4", "", "?"}}},
        {"ErasedMemoryFitsNeither", kWithoutDescriptors, sample::Bytes(429, 0xFF), {}, true},
        {"ATextFitsNeither", std::nullopt, text, {}, true},
    };
}

}  // namespace ecr::test
