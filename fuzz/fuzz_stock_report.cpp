// The PLU stock report from a fuzzed register folder: the start files "1000.dat" and
// "SMODE_OPT.PGM", the header file, the stock report and "plu.pgm"; the screen report, then the
// workbook, as the window builds them. The PLU record size comes from "1000.dat" or, to reach
// every size, from the input.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLayouts.h"
#include "FuzzSinks.h"
#include "core/ReportSettings.h"
#include "output/LineStore.h"
#include "stock/StockLine.h"
#include "stock/StockRecords.h"
#include "stock/StockReport.h"
#include "stock/StockSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ecr;
    fuzz::FuzzInput input(data, size);
    fuzz::FolderInput folder = fuzz::WriteFolder(input, fuzz::kStockReportLayout);
    fuzz::FuzzInput& options = folder.options;

    ReportSettings settings;
    settings.languageIndex = options.Byte() % 12;
    const std::uint8_t switches = options.Byte();
    settings.hasDescriptor = switches & 1;
    settings.zeroSkipScreen = switches >> 1 & 1;
    settings.zeroSkipExcel = switches >> 2 & 1;
    settings.reportFile = fuzz::FolderPath("STOCK001.REP");
    settings.reportName = "STOCK001.REP";
    settings.descriptorFile = fuzz::FolderPath("plu.pgm");

    stock::StockReportState state;
    {
        const fuzz::InPrivateFolder here;
        stock::ReadStockStartFiles(settings, state);
    }
    const int givenRecordSize = options.Signed16();
    if ((switches & 0x08) != 0) {
        state.pluRecordSize = givenRecordSize;
    }

    LineStore lines;
    fuzz::MessageSink messages("FILE FORMAT ERROR : ");
    // A file neither layout reads still gives the header part.
    const bool built = stock::RebuildStockReport(settings, state, lines, messages);
    fuzz::RequireCStringLines(lines);
    // The date, title and counter lines when there is a header file; then the heading, the rule
    // and the stock lines, 49 columns each.
    const std::size_t headerLines = folder.Absent(2) ? 0 : 3;
    fuzz::Require(lines.Count() >= headerLines + 2, "a stock report without its heading");
    for (std::size_t row = headerLines; row < lines.Count(); ++row) {
        fuzz::Require(lines.Text(row).size() == stock::kStockLineWidth,
                      "a stock line of another width");
    }
    // The shorter layout holds the most records; a file that no layout reads gives none.
    const std::size_t records =
        messages.Shown() > 0
            ? 0
            : folder.files[3].size() / static_cast<std::size_t>(stock::kStockRecordSize);
    fuzz::Require(lines.Count() - headerLines - 2 <= records, "more stock lines than records");

    fuzz::NullSheet sheet;
    fuzz::Require(stock::ExportStockSheet(settings, state, sheet, messages) == built,
                  "the workbook reads the report file unlike the lines");
    return 0;
}
