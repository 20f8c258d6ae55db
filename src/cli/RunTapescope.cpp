#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "journal/JournalLoad.h"
#include "journal/JournalSheet.h"
#include "journal/TypeList.h"

namespace ecr::cli {

int RunTapescope(const CliOptions& options) {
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
    journal::JournalState state;
    state.filePath = journalFile.file;
    state.languageIndex = options.language;
    ReportOutput output(options, 2);
    StderrMessages messages;
    int loaded = 0;
    output.Build(messages, [&](ReportLines& lines, const Progress& progress) {
        loaded = journal::LoadJournal(state, *filter, lines, progress);
    });
    if (loaded < 0) {
        std::fprintf(stderr, "ecrreport: cannot open the journal %s\n", state.filePath.c_str());
        return 1;
    }
    const SheetFill fill = [&state, &filter](Sheet& sheet, UserMessages& sheetMessages) {
        return journal::FillJournalSheet(state, *filter, sheet, sheetMessages);
    };
    return output.Finish(messages, fill);
}

}  // namespace ecr::cli
