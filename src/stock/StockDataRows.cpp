#include "stock/StockDataRows.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "stock/StockDigits.h"
#include "stock/StockRecords.h"

namespace ecr::stock {
namespace {

constexpr std::size_t kPluCodeDigits = 18;

// The texts a thread makes a row's fields in.
struct alignas(kWorkerAlignment) FieldTexts {
    std::string code;
    char count[kCountTextRoom];
};

}  // namespace

bool FillStockDataRows(const ReportSettings& settings, const StockReportState& state,
                       DataRows& rows, UserMessages& messages, const Progress& progress) {
    const ReportHeaderFields header = ReadReportHeaderFields(settings.reportFile);
    const std::string& file = settings.reportName;
    std::vector<FieldTexts> texts(std::max(1u, rows.PartThreads()));
    return AppendStockRowsInParts<DataRows>(
        StockScanOf(settings, settings.zeroSkipExcel),
        PluDescriptorLookup(settings.descriptorFile, state.pluRecordSize), messages, rows,
        [&](const StockEntry& entry, DataRows& part, unsigned worker) {
            FieldTexts& made = texts[worker];
            made.code.assign(kPluCodeDigits - std::min(entry.codeText.size(), kPluCodeDigits), '0');
            made.code += entry.codeText;
            const std::array<std::string_view, kStockDataColumns.size()> fields = {
                file,
                header.dateTime,
                header.kind,
                header.counter,
                made.code,
                entry.descriptor,
                entry.count ? CountText(*entry.count, made.count) : std::string_view()};
            part.AppendRow(fields);
            return true;
        },
        progress);
}

}  // namespace ecr::stock
