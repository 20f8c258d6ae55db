#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/KeytrailReport.h"

namespace ecr::cli {

int RunKeytrail(const CliOptions& options) {
    keylog::KeytrailReport keytrail;
    keytrail.SetInputs(keylog::ReadRecordSizes(), options.language);
    ReportOutput output(options, 2);
    StderrMessages messages;
    if (!output.Build(keytrail, messages)) {
        messages.ShowMessage("ecrreport: cannot read keytrail.pgm or keytrail_.rep");
    }
    return output.Finish(keytrail, messages);
}

}  // namespace ecr::cli
