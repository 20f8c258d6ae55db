#include "stock/StockSheet.h"

#include "core/ReportTables.h"
#include "stock/StockDigits.h"
#include "stock/StockRecords.h"

namespace ecr::stock {
namespace {

constexpr int kNumberColumn = 1;
constexpr int kDescriptorColumn = 2;
constexpr int kCountColumn = 3;
constexpr int kHeadingRow = 4;
constexpr int kFirstRecordRow = 5;

}  // namespace

bool ExportStockSheet(const ReportSettings& settings, const StockReportState& state, Sheet& sheet,
                      UserMessages& messages, const Progress& progress) {
    const int language = settings.languageIndex;
    sheet.SetText(1, kNumberColumn, state.headerLines.wideDateLine);
    sheet.SetText(2, kNumberColumn, state.headerLines.titleLine);
    sheet.SetText(3, kNumberColumn, state.headerLines.wideCounterLine);

    sheet.SetText(kHeadingRow, kNumberColumn, StockColumnWords(language, StockColumnWord::Number));
    sheet.SetColumnWidth(kNumberColumn, 4);
    sheet.SetText(kHeadingRow, kDescriptorColumn,
                  StockColumnWords(language, StockColumnWord::Descriptor));
    sheet.SetColumnWidth(kDescriptorColumn, 20);
    sheet.SetText(kHeadingRow, kCountColumn, StockColumnWords(language, StockColumnWord::Count));
    sheet.SetBottomBorder(kHeadingRow, kNumberColumn, 3, kLineStyleDouble, kBorderWeightThick);

    PluDescriptorLookup descriptors(settings.descriptorFile, state.pluRecordSize);
    const StockScan scan = StockScanOf(settings, settings.zeroSkipExcel);
    int row = kFirstRecordRow;
    return ScanStockRecords(
        scan, descriptors, messages,
        [&](const StockEntry& entry) {
            sheet.SetText(row, kNumberColumn, entry.codeText);
            sheet.SetText(row, kDescriptorColumn, entry.descriptor);
            if (entry.count) {
                sheet.SetNumber(row, kCountColumn, *entry.count * 0.01);
            } else {
                sheet.SetText(row, kCountColumn, kNoCountText);
            }
            ++row;
            return true;
        },
        progress);
}

}  // namespace ecr::stock
