#pragma once
// The register files a run reads: those its options name, else those the folder holds under the
// register's usual names and patterns. Relative names are taken in the register folder, the
// current one once -C has been entered.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/StderrMessages.h"
#include "output/InputGate.h"
#include "register/UsualFiles.h"

namespace ecr::cli {

// A kind of report file, the register's patterns for its name and the option that names one.
struct ReportKind {
    const char* what;    // "report", "journal"
    const char* option;  // "--report", "--journal"
    std::vector<std::string> patterns;
};

inline const ReportKind kGroupReport{"report", "--report", kGroupReportPatterns};
inline const ReportKind kStockReport{"report", "--report", kStockReportPatterns};
inline const ReportKind kJournal{"journal", "--journal", kJournalPatterns};

// The report file of a run, or the exit status when there is none to read.
struct FoundReport {
    std::string file;
    int status = 0;  // 1: no file matches; 2: several do, one is to be chosen with the option
};

// The given file, else the one file of the folder that the patterns of `kind` find (without
// regard to case). Without one, says on standard error which patterns found nothing where, or
// lists the files they found.
FoundReport FindReport(const std::optional<std::string>& given, const ReportKind& kind);

// The working file for an option: the given value, else the first of `names` that exists in the
// folder (matched without regard to case), else the first name.
std::string FileOrDefault(const std::optional<std::string>& given,
                          std::span<const char* const> names);

// What a run of `options` over `folders` (as given; none: the current folder) reads, for the
// input gate: the folders, and every file an option names, a relative name taken in each folder,
// with the report's header file; the folder of a report named with --report is a register folder
// too, for the program and option files beside it.
RunInputs InputsOfRun(const CliOptions& options, const std::vector<std::string>& folders);

// True when every file an option names (--report, --file-table, ...) can be opened. Says on
// standard error which cannot, but for those a message of the report has named already.
[[nodiscard]] bool GivenFilesOpen(const CliOptions& options, const StderrMessages& messages);

}  // namespace ecr::cli
