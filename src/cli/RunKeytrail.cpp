#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/KeytrailReport.h"

namespace ecr::cli {

int RunKeytrail(const CliOptions& options) {
    constexpr char kUnread[] = "ecrreport: cannot read keytrail.pgm or keytrail_.rep";
    keylog::KeytrailReport keytrail;
    keytrail.SetInputs(keylog::ReadRecordSizes(), options.language);
    ReportOutput output(options, 2);
    StderrMessages messages;
    // The data rows read the key trail themselves: the list is built for the other formats alone.
    if (options.format->shape == OutputShape::DataRows) {
        output.SetRowsUnreadMessage(kUnread);
    } else if (!output.Build(keytrail, messages)) {
        messages.ShowMessage(kUnread);
    }
    return output.Finish(keytrail, messages);
}

}  // namespace ecr::cli
