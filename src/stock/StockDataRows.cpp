#include "stock/StockDataRows.h"

#include <string>
#include <string_view>

#include "stock/StockDigits.h"
#include "stock/StockRecords.h"

namespace ecr::stock {
namespace {

constexpr std::size_t kPluCodeDigits = 18;

}  // namespace

bool FillStockDataRows(const ReportSettings& settings, const StockReportState& state,
                       DataRows& rows, UserMessages& messages, const Progress& progress) {
    const ReportHeaderFields header = ReadReportHeaderFields(settings.reportFile);
    const std::string& file = settings.reportName;
    PluDescriptorLookup descriptors(settings.descriptorFile, state.pluRecordSize);
    const StockScan scan = StockScanOf(settings, settings.zeroSkipExcel);
    std::string code;
    char countText[kCountTextRoom];
    return ScanStockRecords(
        scan, descriptors, messages,
        [&](const StockEntry& entry) {
            code.assign(kPluCodeDigits - std::min(entry.codeText.size(), kPluCodeDigits), '0');
            code += entry.codeText;
            const std::array<std::string_view, kStockDataColumns.size()> fields = {
                file,
                header.dateTime,
                header.kind,
                header.counter,
                code,
                entry.descriptor,
                entry.count ? CountText(*entry.count, countText) : std::string_view()};
            rows.AppendRow(fields);
            return true;
        },
        progress);
}

}  // namespace ecr::stock
