#pragma once
// The records of a PLU stock report file, decoded as the report shows them. A record is the
// 9-byte PLU code, the 20-byte descriptor when the register writes it, and the 4-byte count in
// hundredths; the file holds records from its first byte on, a short last record is ignored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/DataRows.h"
#include "core/Progress.h"
#include "core/ReportLines.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "platform/RegisterFile.h"
#include "register/PluDescriptorLookup.h"
#include "register/RecordRowsInParts.h"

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

// The report file of a scan, opened, and the size of its records in the layout ChooseStockLayout
// gives.
struct OpenedStockReport {
    RegisterFile file;
    int recordSize = kStockRecordSize;
};

// Opens `scan.reportFile`. Nothing when it cannot be opened, or when neither layout reads it,
// after the message "FILE FORMAT ERROR : <report file>".
[[nodiscard]] std::optional<OpenedStockReport> OpenStockReport(const StockScan& scan,
                                                               UserMessages& messages);

// Decodes the records of one report file as shown, one thread each; descriptors of records
// without one come from its copy of the lookup it is given.
class alignas(kWorkerAlignment) StockRecordDecoder {
  public:
    StockRecordDecoder(int recordSize, int zeroSkip, PluDescriptorLookup descriptors);

    // How many of `records` (whole records, in file order) are shown: one whose count is 0 is
    // not while zeroSkip is 1.
    [[nodiscard]] std::int64_t ShownCount(std::span<const std::uint8_t> records) const;
    // The record as shown, when it is; its texts are valid until the next call.
    [[nodiscard]] bool Decode(const std::uint8_t* record, StockEntry& entry);

  private:
    std::optional<int> Count(const std::uint8_t* record) const;

    std::size_t recordSize_;
    bool withDescriptor_;
    std::size_t countOffset_;
    int zeroSkip_;
    PluDescriptorLookup descriptors_;
    std::array<char, 2 * kPluCodeSize + 2> codeText_{};
};

// Has `append` append the rows of every record of `scan.reportFile` shown to `rows`, as
// ScanStockRecords visits them, in chunks of records decoded on rows.PartThreads() workers
// (`worker`, below that count, names the one it runs on) in file order (AppendRowsInParts).
// `append` is false when `rows` refused a row: the records after it are not read. The results of
// ScanStockRecords.
template <typename Rows>
using StockRowAppend = std::function<bool(const StockEntry& entry, Rows& rows, unsigned worker)>;
template <typename Rows>
[[nodiscard]] bool AppendStockRowsInParts(const StockScan& scan,
                                          const PluDescriptorLookup& descriptors,
                                          UserMessages& messages, Rows& rows,
                                          const std::type_identity_t<StockRowAppend<Rows>>& append,
                                          const Progress& progress);

extern template bool AppendStockRowsInParts(const StockScan&, const PluDescriptorLookup&,
                                            UserMessages&, DataRows&,
                                            const StockRowAppend<DataRows>&, const Progress&);
extern template bool AppendStockRowsInParts(const StockScan&, const PluDescriptorLookup&,
                                            UserMessages&, ReportLines&,
                                            const StockRowAppend<ReportLines>&, const Progress&);

// Visits every record of `scan.reportFile` in file order, in the layout ChooseStockLayout
// gives; descriptors of records without one come from `descriptors`. `progress` is told the
// bytes read after every block and may stop the scan there. False, with nothing visited, when
// the file cannot be opened, or when neither layout reads it, after the message
// "FILE FORMAT ERROR : <report file>". A visit that is false ends the scan there.
[[nodiscard]] bool ScanStockRecords(const StockScan& scan, const PluDescriptorLookup& descriptors,
                                    UserMessages& messages,
                                    const std::function<bool(const StockEntry&)>& visit,
                                    const Progress& progress = {});

}  // namespace ecr::stock
