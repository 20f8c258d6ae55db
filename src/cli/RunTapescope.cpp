/*
 * Runs the Tapescope report on a journal file. The type list is checked before the file is looked
 * for, and path, language and types are set before the build.
 */
#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "journal/JournalReport.h"
#include "journal/TypeList.h"

namespace ecr::cli {

int RunTapescope(const CliOptions& options) {
    // Without --types a default filter is used, so the optional is empty only when ParseTypeList
    // rejects the list.
    const std::optional<journal::TypeFilter> filter =
        options.types ? journal::ParseTypeList(*options.types) : journal::TypeFilter{};
    if (!filter) {
        std::fprintf(stderr,
                     "ecrreport: --types wants type numbers 0-13 separated by commas, all or "
                     "none\n");
        return 2;
    }
    const FoundReport journalFile = FindReport(options.journal, kJournal);
    if (journalFile.status != 0) {
        return journalFile.status;
    }
    journal::JournalReport journal;
    journal.State().filePath = journalFile.file;
    journal.State().languageIndex = options.language;
    journal.SetTypes(*filter);
    LineStore lines(2);
    StderrMessages messages;
    // Unlike in RunKeytrail, a failed build ends here with status 1, and no lines are written.
    if (!journal.Build(lines, messages)) {
        std::fprintf(stderr, "ecrreport: cannot open the journal %s\n", journalFile.file.c_str());
        return 1;
    }
    return FinishReport(options, journal, lines, messages);
}

}  // namespace ecr::cli
