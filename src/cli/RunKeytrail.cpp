#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "shell/ReportTables.h"

namespace ecr::cli {

int RunKeytrail(const CliOptions& options) {
    ReportOutput output(options, 2);
    StderrMessages messages;
    output.Build(messages, [&](ReportLines& lines, const Progress& progress) {
        lines.SetCaption(ReportTitle(Program::Keytrail, options.language));
        if (keylog::LoadKeytrail(keylog::ReadRecordSizes(), options.language, lines, progress) <
            0) {
            messages.ShowMessage("ecrreport: cannot read keytrail.pgm or keytrail_.rep");
        }
    });
    return output.Finish(messages, SheetFill());
}

}  // namespace ecr::cli
