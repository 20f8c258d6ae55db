#include "stock/StockRecords.h"

#include <optional>

#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/WholeRecords.h"
#include "stock/StockDigits.h"
#include "stock/StockLayout.h"

namespace ecr::stock {
namespace {

// Room for the digit text of a 9-byte code.
constexpr std::size_t kCodeTextRoom = 2 * kPluCodeSize + 2;

}  // namespace

StockScan StockScanOf(const ReportSettings& settings, int zeroSkip) {
    return {settings.reportFile, settings.hasDescriptor, settings.hasDescriptorChosen, zeroSkip};
}

bool ScanStockRecords(const StockScan& scan, PluDescriptorLookup& descriptors,
                      UserMessages& messages, const std::function<bool(const StockEntry&)>& visit,
                      const Progress& progress) {
    std::optional<RegisterFile> file = RegisterFile::Open(scan.reportFile);
    if (!file) {
        return false;
    }
    const std::optional<int> recordSize =
        ChooseStockLayout(*file, scan.hasDescriptor, scan.layoutChosen).recordSize;
    if (!recordSize) {
        messages.ShowMessage(
            Format("FILE FORMAT ERROR : %s", Utf8ToCp1252(scan.reportFile).c_str()));
        return false;
    }
    const bool withDescriptor = *recordSize == kStockRecordWithDescriptorSize;
    const std::size_t countOffset =
        withDescriptor ? kPluCodeSize + kPluDescriptorSize : kPluCodeSize;
    char codeText[kCodeTextRoom];
    ForEachWholeRecord(
        *file, static_cast<std::size_t>(*recordSize),
        [&](const std::uint8_t* record) {
            StockEntry entry;
            const std::uint8_t* countField = record + countOffset;
            if (IsPackedNumber(countField, kStockCountSize)) {
                entry.count = StockCount(countField);
            }
            if (entry.count && *entry.count == 0 && scan.zeroSkip == 1) {
                return true;
            }
            const int codeLength = BcdDigitText(record, kPluCodeSize, codeText, sizeof codeText);
            entry.codeText = std::string_view(codeText, static_cast<std::size_t>(codeLength));
            entry.descriptor =
                withDescriptor ? DescriptorText(record + kPluDescriptorOffset, kPluDescriptorSize)
                               : descriptors.LookUpPluDescriptor(record);
            return visit(entry);
        },
        progress);
    return true;
}

}  // namespace ecr::stock
