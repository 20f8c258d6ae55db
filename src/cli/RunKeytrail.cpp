#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "shell/ReportTables.h"

namespace ecr::cli {

int RunKeytrail(const CliOptions& options) {
    LineStore lines(2);
    lines.SetCaption(ReportTitle(Program::Keytrail, options.language));
    StderrMessages messages;
    if (keylog::LoadKeytrail(keylog::ReadRecordSizes(), options.language, lines) < 0) {
        messages.ShowMessage("ecrreport: cannot read keytrail.pgm or keytrail_.rep");
    }
    return FinishReport(options, lines, messages, SheetFill());
}

}  // namespace ecr::cli
