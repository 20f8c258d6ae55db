#include "stock/StockRecords.h"

#include <optional>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/WholeRecords.h"
#include "stock/StockDigits.h"
#include "stock/StockLayout.h"

namespace ecr::stock {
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
    : withDescriptor_(recordSize == kStockRecordWithDescriptorSize),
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

bool StockRecordDecoder::Shown(const std::uint8_t* record) const {
    const std::optional<int> count = Count(record);
    return !(count && *count == 0 && zeroSkip_ == 1);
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
