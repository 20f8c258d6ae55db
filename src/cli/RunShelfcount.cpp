#include <cstdio>
#include <filesystem>

#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "shell/LineStore.h"
#include "shell/ReportSettings.h"
#include "stock/StockReport.h"
#include "stock/StockSheet.h"

namespace ecr::cli {
namespace {

// The window's settings as the options give them, with the register's usual names in the
// working folder where an option is not given.
ReportSettings ShelfcountSettings(const CliOptions& options) {
    ReportSettings settings;
    settings.languageIndex = options.language;
    settings.folder = options.folder;
    settings.reportFile = ReportOrOnlyMatch(options.report, "stock");
    settings.reportName = std::filesystem::path(settings.reportFile).filename().string();
    settings.fileTable = FileOrDefault(options.fileTable, {"file_tab.pgm", "filetab.dat"});
    settings.descriptorFile = FileOrDefault(options.descriptorFile, {"plu.pgm"});
    settings.zeroSkipScreen = options.zeroSkipScreen.value_or(1);
    settings.zeroSkipExcel = options.zeroSkipExcel.value_or(1);
    return settings;
}

}  // namespace

int RunShelfcount(const CliOptions& options) {
    ReportSettings settings = ShelfcountSettings(options);
    StockReportState state;
    // Without "1000.dat" the PLU record size stays 0 and descriptors looked up in the PLU
    // program stay blank, as in a build the window makes after such a start.
    ReadStockStartFiles(settings, state);
    if (options.hasDescriptor) {
        settings.hasDescriptor = *options.hasDescriptor;
    }

    LineStore lines;
    RebuildStockReport(settings, state, lines);
    StderrMessages messages;
    const SheetFill fill = [&](Sheet& sheet, UserMessages&) {
        if (ExportStockSheet(settings, state, sheet)) {
            return true;
        }
        std::fprintf(stderr, "ecrreport: cannot open the report file %s\n",
                     settings.reportFile.c_str());
        return false;
    };
    return FinishReport(options, lines, messages, fill);
}

}  // namespace ecr::cli
