#pragma once
// The records of a PLU stock report file, decoded as the report shows them. A record is the
// 9-byte PLU code, the 20-byte descriptor when the register writes it, and the 4-byte count in
// hundredths; the file holds records from its first byte on, a short last record is ignored.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Progress.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "register/PluDescriptorLookup.h"

namespace ecr::stock {

inline constexpr int kStockRecordSize = 13;
inline constexpr int kStockRecordWithDescriptorSize = 33;

// The record size the `hasDescriptor` setting selects: 33 when it is 1, else 13.
constexpr int StockRecordSize(int hasDescriptor) {
    return hasDescriptor == 1 ? kStockRecordWithDescriptorSize : kStockRecordSize;
}

// The record size of the layout other than that of `recordSize`.
constexpr int OtherStockRecordSize(int recordSize) {
    return recordSize == kStockRecordSize ? kStockRecordWithDescriptorSize : kStockRecordSize;
}

// One record as shown. The texts are valid during the visit only.
struct StockEntry {
    std::string_view codeText;    // the code's digits without zero fill
    std::string_view descriptor;  // from the record, or from the PLU program
    std::optional<int> count;     // hundredths; nothing when the count field holds no number
};

struct StockScan {
    std::string reportFile;
    int hasDescriptor = 1;      // the option's word; the file's own layout where it says another
    bool layoutChosen = false;  // the user chose `hasDescriptor`: it stands whatever the file
    int zeroSkip = 1;           // 1: records with the count 0 are left out (and cost no lookup)
};

// The scan of the report `settings` name, `zeroSkip` being the screen's or the workbook's switch.
StockScan StockScanOf(const ReportSettings& settings, int zeroSkip);

// Visits every record of `scan.reportFile` in file order, in the layout ChooseStockLayout
// gives; descriptors of records without one come from `descriptors`. `progress` is told the
// bytes read after every block and may stop the scan there. False, with nothing visited, when
// the file cannot be opened, or when neither layout reads it, after the message
// "FILE FORMAT ERROR : <report file>". A visit that is false ends the scan there.
[[nodiscard]] bool ScanStockRecords(const StockScan& scan, PluDescriptorLookup& descriptors,
                                    UserMessages& messages,
                                    const std::function<bool(const StockEntry&)>& visit,
                                    const Progress& progress = {});

}  // namespace ecr::stock
