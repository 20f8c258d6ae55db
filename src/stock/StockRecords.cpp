#include "stock/StockRecords.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/RecordRowsInParts.h"
#include "register/WholeRecords.h"
#include "stock/StockDigits.h"
#include "stock/StockLayout.h"

namespace ecr::stock {
namespace {

// Records a chunk of rows holds (RecordRowsInParts): a record of 13 bytes makes a row of up to
// some 200, so that a chunk holds less than the journal's.
constexpr std::size_t kChunkRecords = std::size_t{1} << 11;

}  // namespace
StockScan StockScanOf(const ReportSettings& settings, int zeroSkip) {
    return {settings.reportFile, settings.hasDescriptor, settings.hasDescriptorChosen, zeroSkip};
}

std::optional<OpenedStockReport> OpenStockReport(const StockScan& scan, UserMessages& messages) {
    std::optional<RegisterFile> file = RegisterFile::Open(scan.reportFile);
    if (!file) {
        return std::nullopt;
    }
    const std::optional<int> recordSize =
        ChooseStockLayout(*file, scan.hasDescriptor, scan.layoutChosen).recordSize;
    if (!recordSize) {
        messages.ShowMessage(
            Format("FILE FORMAT ERROR : %s", Utf8ToCp1252(scan.reportFile).c_str()));
        return std::nullopt;
    }
    return OpenedStockReport{std::move(*file), *recordSize};
}

StockRecordDecoder::StockRecordDecoder(int recordSize, int zeroSkip,
                                       PluDescriptorLookup descriptors)
    : recordSize_(static_cast<std::size_t>(recordSize)),
      withDescriptor_(recordSize == kStockRecordWithDescriptorSize),
      countOffset_(withDescriptor_ ? kPluCodeSize + kPluDescriptorSize : kPluCodeSize),
      zeroSkip_(zeroSkip),
      descriptors_(std::move(descriptors)) {}

std::optional<int> StockRecordDecoder::Count(const std::uint8_t* record) const {
    const std::uint8_t* countField = record + countOffset_;
    if (!IsPackedNumber(countField, kStockCountSize)) {
        return std::nullopt;
    }
    return StockCount(countField);
}

std::int64_t StockRecordDecoder::ShownCount(std::span<const std::uint8_t> records) const {
    std::int64_t shown = 0;
    for (std::size_t at = 0; at < records.size(); at += recordSize_) {
        const std::optional<int> count = Count(records.data() + at);
        shown += count && *count == 0 && zeroSkip_ == 1 ? 0 : 1;
    }
    return shown;
}

bool StockRecordDecoder::Decode(const std::uint8_t* record, StockEntry& entry) {
    entry.count = Count(record);
    if (entry.count && *entry.count == 0 && zeroSkip_ == 1) {
        return false;
    }
    const int codeLength = BcdDigitText(record, kPluCodeSize, codeText_.data(), codeText_.size());
    entry.codeText = std::string_view(codeText_.data(), static_cast<std::size_t>(codeLength));
    entry.descriptor = withDescriptor_
                           ? DescriptorText(record + kPluDescriptorOffset, kPluDescriptorSize)
                           : descriptors_.LookUpPluDescriptor(record);
    return true;
}

template <typename Rows>
bool AppendStockRowsInParts(const StockScan& scan, const PluDescriptorLookup& descriptors,
                            UserMessages& messages, Rows& rows,
                            const std::type_identity_t<StockRowAppend<Rows>>& append,
                            const Progress& progress) {
    std::optional<OpenedStockReport> report = OpenStockReport(scan, messages);
    if (!report) {
        return false;
    }
    const auto recordSize = static_cast<std::size_t>(report->recordSize);
    std::vector<StockRecordDecoder> decoders(
        std::max(1u, rows.PartThreads()),
        StockRecordDecoder(report->recordSize, scan.zeroSkip, descriptors));
    WholeRecordReader reader(report->file, recordSize, progress);
    static_cast<void>(AppendRecordRowsInParts<Rows>(
        reader, recordSize, kChunkRecords, rows,
        // Counting reads none of what a worker's decoding changes.
        [&decoders](std::span<const std::uint8_t> records) {
            return decoders.front().ShownCount(records);
        },
        [&](std::span<const std::uint8_t> records, std::int64_t, Rows& part, unsigned worker) {
            StockEntry entry;
            for (std::size_t at = 0; at < records.size(); at += recordSize) {
                if (decoders[worker].Decode(records.data() + at, entry) &&
                    !append(entry, part, worker)) {
                    return false;
                }
            }
            return true;
        }));
    return true;
}

template bool AppendStockRowsInParts(const StockScan&, const PluDescriptorLookup&, UserMessages&,
                                     DataRows&, const StockRowAppend<DataRows>&, const Progress&);
template bool AppendStockRowsInParts(const StockScan&, const PluDescriptorLookup&, UserMessages&,
                                     ReportLines&, const StockRowAppend<ReportLines>&,
                                     const Progress&);

bool ScanStockRecords(const StockScan& scan, const PluDescriptorLookup& descriptors,
                      UserMessages& messages, const std::function<bool(const StockEntry&)>& visit,
                      const Progress& progress) {
    std::optional<OpenedStockReport> report = OpenStockReport(scan, messages);
    if (!report) {
        return false;
    }
    StockRecordDecoder decoder(report->recordSize, scan.zeroSkip, descriptors);
    ForEachWholeRecord(
        report->file, static_cast<std::size_t>(report->recordSize),
        [&](const std::uint8_t* record) {
            StockEntry entry;
            return !decoder.Decode(record, entry) || visit(entry);
        },
        progress);
    return true;
}

}  // namespace ecr::stock
