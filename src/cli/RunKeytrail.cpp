#include <cstdio>

#include "cli/Commands.h"
#include "cli/ReportOutput.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "shell/ReportTables.h"

namespace ecr::cli {

int RunKeytrail(const CliOptions& options) {
    // The key log is shown and printed, never exported.
    const char* missing = options.format == "text"   ? "text export"
                          : options.format == "xlsx" ? "workbook"
                                                     : nullptr;
    if (missing != nullptr) {
        std::fprintf(stderr, "ecrreport: keytrail has no %s; use --format lines or pdf\n", missing);
        return 2;
    }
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
