#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReportOutput.h"
#include "journal/JournalReport.h"
#include "journal/TypeList.h"
#include "platform/RegisterFile.h"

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
    journal::JournalReport journal;
    journal.State().filePath = journalFile.file;
    journal.State().languageIndex = options.language;
    journal.SetTypes(*filter);
    ReportOutput output(options, 2);
    StderrMessages messages;
    // The data rows read the journal themselves: the list is built for the other formats alone.
    const bool opens = options.format->shape == OutputShape::DataRows
                           ? RegisterFile::Open(journalFile.file).has_value()
                           : output.Build(journal, messages);
    if (!opens) {
        std::fprintf(stderr, "ecrreport: cannot open the journal %s\n", journalFile.file.c_str());
        return 1;
    }
    return output.Finish(journal, messages);
}

}  // namespace ecr::cli
