#include <cstdio>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "output/LineStore.h"
#include "platform/Cp1252.h"
#include "platform/RegisterFile.h"
#include "shell/ReportSettings.h"
#include "stock/StockReport.h"
#include "stock/StockSheet.h"

namespace ecr::cli {
namespace {

// The window's settings as the options give them, with the register's usual names in the
// working folder where an option is not given.
ReportSettings ShelfcountSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings = AssociatedReportSettings(options, reportFile);
    settings.descriptorFile = FileOrDefault(options.descriptorFile, {"plu.pgm"});
    return settings;
}

}  // namespace

int RunShelfcount(const CliOptions& options) {
    const FoundReport report = FindReport(options.report, kStockReport);
    if (report.status != 0) {
        return report.status;
    }
    ReportSettings settings = ShelfcountSettings(options, report.file);
    StockReportState state;
    // Without "1000.dat" (here or beside the report) the PLU record size stays 0 and descriptors
    // looked up in the PLU program stay blank, as in a build the window makes after such a start.
    ReadStockStartFiles(settings, state);
    if (options.hasDescriptor) {
        settings.hasDescriptor = *options.hasDescriptor;
    }

    ReportOutput output(options, 1);
    StderrMessages messages;
    output.Build(messages, [&](ReportLines& lines, const Progress& progress) {
        RebuildStockReport(settings, state, lines, messages, progress);
    });
    // The window shows the header part alone and says nothing; the tool says why, and exits
    // with 1 as for any register file it cannot read.
    const bool reportOpens = RegisterFile::Open(settings.reportFile).has_value();
    if (!reportOpens) {
        messages.ShowMessage("ecrreport: cannot open the report file " +
                             Utf8ToCp1252(settings.reportFile));
    }
    const SheetFill fill = [&](Sheet& sheet, UserMessages& sheetMessages) {
        if (ExportStockSheet(settings, state, sheet, sheetMessages)) {
            return true;
        }
        if (!reportOpens) {
            std::fprintf(stderr, "ecrreport: cannot open the report file %s\n",
                         settings.reportFile.c_str());
        }
        return false;
    };
    return output.Finish(messages, fill);
}

}  // namespace ecr::cli
