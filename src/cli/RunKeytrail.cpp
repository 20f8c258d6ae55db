/*
 * Runs the Keytrail report with its two-column rows held in memory; record sizes and language must
 * be set before the build.
 */
#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/KeytrailReport.h"

namespace ecr::cli {

int RunKeytrail(const CliOptions& options) {
    keylog::KeytrailReport keytrail;
    keytrail.SetInputs(keylog::ReadRecordSizes(), options.language);
    LineStore lines(2);
    StderrMessages messages;
    // A failed build still goes on to FinishReport.
    if (!keytrail.Build(lines, messages)) {
        messages.ShowMessage("ecrreport: cannot read keytrail.pgm or keytrail_.rep");
    }
    return FinishReport(options, keytrail, lines, messages);
}

}  // namespace ecr::cli
