#include "stock/StockDataRows.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "register/RecordRowsInParts.h"
#include "stock/StockDigits.h"
#include "stock/StockRecords.h"

namespace ecr::stock {
namespace {

constexpr std::size_t kPluCodeDigits = 18;

// The rows of a chunk of records, on one thread: each thread decodes with a decoder of its own.
class StockRowMaker {
  public:
    StockRowMaker(const std::string& file, const ReportHeaderFields& header, std::size_t recordSize,
                  const StockRecordDecoder& decoder)
        : file_(file), header_(header), recordSize_(recordSize), decoder_(decoder) {}

    void Append(std::span<const std::uint8_t> records, DataRows& rows) {
        StockEntry entry;
        for (std::size_t at = 0; at < records.size(); at += recordSize_) {
            if (!decoder_.Decode(records.data() + at, entry)) {
                continue;
            }
            code_.assign(kPluCodeDigits - std::min(entry.codeText.size(), kPluCodeDigits), '0');
            code_ += entry.codeText;
            const std::array<std::string_view, kStockDataColumns.size()> fields = {
                file_,
                header_.dateTime,
                header_.kind,
                header_.counter,
                code_,
                entry.descriptor,
                entry.count ? CountText(*entry.count, countText_) : std::string_view()};
            rows.AppendRow(fields);
        }
    }

  private:
    const std::string& file_;
    const ReportHeaderFields& header_;
    std::size_t recordSize_;
    StockRecordDecoder decoder_;
    std::string code_;
    char countText_[kCountTextRoom];
};

}  // namespace

bool FillStockDataRows(const ReportSettings& settings, const StockReportState& state,
                       DataRows& rows, UserMessages& messages, const Progress& progress) {
    const StockScan scan = StockScanOf(settings, settings.zeroSkipExcel);
    std::optional<OpenedStockReport> report = OpenStockReport(scan, messages);
    if (!report) {
        return false;
    }
    const ReportHeaderFields header = ReadReportHeaderFields(settings.reportFile);
    const auto recordSize = static_cast<std::size_t>(report->recordSize);
    const StockRecordDecoder decoder(
        report->recordSize, scan.zeroSkip,
        PluDescriptorLookup(settings.descriptorFile, state.pluRecordSize));
    std::vector<StockRowMaker> makers(
        std::max(1u, rows.PartThreads()),
        StockRowMaker(settings.reportName, header, recordSize, decoder));
    WholeRecordReader reader(report->file, recordSize, progress);
    AppendRecordRowsInParts(
        reader, recordSize, rows,
        [&](std::span<const std::uint8_t> records) {
            std::int64_t shown = 0;
            for (std::size_t at = 0; at < records.size(); at += recordSize) {
                shown += decoder.Shown(records.data() + at) ? 1 : 0;
            }
            return shown;
        },
        [&makers](std::span<const std::uint8_t> records, std::int64_t, DataRows& part,
                  unsigned worker) {
            makers[worker].Append(records, part);
            return true;
        });
    return true;
}

}  // namespace ecr::stock
