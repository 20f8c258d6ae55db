#include "stock/StockRecords.h"

#include <optional>
#include <vector>

#include "platform/RegisterFile.h"
#include "stock/StockDigits.h"

namespace ecr {
namespace {

constexpr std::size_t kBlockRecords = 16 * 1024;
// Room for the digit text of a 9-byte code.
constexpr std::size_t kCodeTextRoom = 2 * kPluCodeSize + 2;

}  // namespace

bool ScanStockRecords(const StockScan& scan, PluDescriptorLookup& descriptors,
                      const std::function<void(const StockEntry&)>& visit,
                      const Progress& progress) {
    std::optional<RegisterFile> file = RegisterFile::Open(scan.reportFile);
    if (!file) {
        return false;
    }
    const bool withDescriptor = scan.hasDescriptor == 1;
    const auto recordSize = static_cast<std::size_t>(StockRecordSize(scan.hasDescriptor));
    const std::size_t countOffset =
        withDescriptor ? kPluCodeSize + kPluDescriptorSize : kPluCodeSize;
    std::vector<std::uint8_t> block(kBlockRecords * recordSize);
    char codeText[kCodeTextRoom];
    const std::int64_t size = file->Size();
    std::int64_t offset = 0;
    for (;;) {
        const std::size_t got = file->ReadAt(offset, block.data(), block.size());
        if (!GoOn(progress, offset + static_cast<std::int64_t>(got), size)) {
            break;
        }
        for (std::size_t at = 0; at + recordSize <= got; at += recordSize) {
            const std::uint8_t* record = block.data() + at;
            StockEntry entry;
            entry.count = StockCount(record + countOffset);
            if (entry.count == 0 && scan.zeroSkip == 1) {
                continue;
            }
            const int codeLength = BcdDigitText(record, kPluCodeSize, codeText, sizeof codeText);
            entry.codeText = std::string_view(codeText, static_cast<std::size_t>(codeLength));
            entry.descriptor =
                withDescriptor ? DescriptorText(record + kPluDescriptorOffset, kPluDescriptorSize)
                               : descriptors.LookUpPluDescriptor(record);
            visit(entry);
        }
        if (got < block.size()) {
            break;
        }
        offset += static_cast<std::int64_t>(got);
    }
    return true;
}

}  // namespace ecr
