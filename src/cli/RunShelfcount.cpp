#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "core/ReportSettings.h"
#include "platform/Cp1252.h"
#include "platform/RegisterFile.h"
#include "stock/PluStockReport.h"
#include "stock/StockLayout.h"
#include "stock/StockRecords.h"

namespace ecr::cli {
namespace {

// The window's settings as the options give them, with the register's usual names in the
// working folder where an option is not given.
ReportSettings ShelfcountSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings = AssociatedReportSettings(options, reportFile);
    settings.descriptorFile = FileOrDefault(options.descriptorFile, kDescriptorNames);
    return settings;
}

// The layout --has-descriptor names is the one read; the user hears where the file alone would
// have been read in the other.
void WarnWhereTheOtherLayoutFitsBetter(const ReportSettings& settings) {
    std::optional<RegisterFile> file = RegisterFile::Open(settings.reportFile);
    if (!file ||
        !stock::ChooseStockLayout(*file, settings.hasDescriptor, true).otherFitsPlainlyBetter) {
        return;
    }
    const int given = stock::StockRecordSize(settings.hasDescriptor);
    const int other = stock::OtherStockRecordSize(given);
    std::fprintf(stderr,
                 "ecrreport: warning: %s reads plainly better as %d-byte records; read as the "
                 "%d-byte records of --has-descriptor %d\n",
                 settings.reportFile.c_str(), other, given, settings.hasDescriptor);
}

}  // namespace

int RunShelfcount(const CliOptions& options) {
    const FoundReport report = FindReport(options.report, kStockReport);
    if (report.status != 0) {
        return report.status;
    }
    ReportSettings settings = ShelfcountSettings(options, report.file);
    stock::PluStockReport stock(settings);
    // Without "1000.dat" (here or beside the report) the PLU record size stays 0 and descriptors
    // looked up in the PLU program stay blank, as in a build the window makes after such a start.
    stock::ReadStockStartFiles(settings, stock.State());
    if (options.hasDescriptor) {
        settings.hasDescriptor = *options.hasDescriptor;
        settings.hasDescriptorChosen = true;
        WarnWhereTheOtherLayoutFitsBetter(settings);
    }

    ReportOutput output(options, 1);
    StderrMessages messages;
    // A build that stops without a message could not open the report file: the window shows the
    // header part alone and says nothing; the tool says why, and exits with 1 as for any register
    // file it cannot read. The data rows read the report file themselves, and say why they stop.
    const bool read = options.format->shape == OutputShape::DataRows
                          ? RegisterFile::Open(settings.reportFile).has_value()
                          : output.Build(stock, messages);
    if (!read && !messages.Shown()) {
        messages.ShowMessage("ecrreport: cannot open the report file " +
                             Utf8ToCp1252(settings.reportFile));
    }
    return output.Finish(stock, messages);
}

}  // namespace ecr::cli
