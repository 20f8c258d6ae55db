#pragma once
// Writing a finished report: "lines" (UTF-8, LF; two-column lists as number, TAB, text) or "text"
// (the bytes of the window's text export), to standard output or to -o.
#include <functional>
#include <string>
#include <string_view>

#include "cli/CliOptions.h"
#include "cli/StderrMessages.h"
#include "output/LineStore.h"
#include "shell/ReportSettings.h"
#include "shell/Sheet.h"
#include "shell/UserMessages.h"

namespace ecr::cli {

// The report's lines as the "lines" format prints them.
std::string LinesOutput(const LineStore& lines);

// Writes `bytes` to -o (atomically) or to standard output. False, with the reason on standard
// error, when it cannot be written.
bool WriteOutput(const CliOptions& options, std::string_view bytes);

// Fills a workbook's sheet for "xlsx"; false when the fill stopped early (nothing is saved then).
using SheetFill = std::function<bool(Sheet& sheet, UserMessages& messages)>;

// Writes the report in the chosen format and gives the exit status: 1 when a message was shown, a
// file an option names cannot be opened or the output could not be written, else 0. `fillSheet`
// is empty for a program without a workbook.
int FinishReport(const CliOptions& options, const LineStore& lines, StderrMessages& messages,
                 const SheetFill& fillSheet);

// The settings Hourgrid and Shelfcount share, as the options give them: language, folder,
// `reportFile` and its name, the file table and the zero suppression.
ReportSettings AssociatedReportSettings(const CliOptions& options, const std::string& reportFile);

}  // namespace ecr::cli
