#include <string>

#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/Keytrail.h"
#include "keylog/KeytrailReport.h"

namespace ecr::cli {
namespace {

bool KeyTrailOpens() {
    std::string name;
    return keylog::OpenKeyTrail(name).has_value();
}

}  // namespace

int RunKeytrail(const CliOptions& options) {
    keylog::KeytrailReport keytrail;
    keytrail.SetInputs(keylog::ReadRecordSizes(), options.language);
    ReportOutput output(options, 2);
    StderrMessages messages;
    // The data rows read the key trail themselves: the list is built for the other formats alone.
    const bool read = options.format->shape == OutputShape::DataRows
                          ? KeyTrailOpens()
                          : output.Build(keytrail, messages);
    if (!read) {
        messages.ShowMessage("ecrreport: cannot read keytrail.pgm or keytrail_.rep");
    }
    return output.Finish(keytrail, messages);
}

}  // namespace ecr::cli
