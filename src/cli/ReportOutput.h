#pragma once
// A report on its way out of the tool in the chosen format: "lines" (UTF-8, LF; two-column lists
// as number, TAB, text) and "text" (the bytes of the window's text export) are written row by row
// as the report is built, to standard output or to -o, so that memory does not grow with the
// report; so are the pages of "pdf", 55 rows at a time; "xlsx" keeps none, for its workbook is
// filled from the register files afterwards; nor do "csv" and "jsonl", whose data rows are read
// from them afterwards and written as they are read.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/CliOptions.h"
#include "cli/OutputStream.h"
#include "cli/ProgressLine.h"
#include "cli/StderrMessages.h"
#include "cli/StreamedLines.h"
#include "core/Report.h"
#include "core/ReportLines.h"
#include "core/ReportSettings.h"
#include "output/pdf/PdfPages.h"

namespace ecr::cli {

class ReportOutput {
  public:
    // A list of `columns` columns (1, or 2 for Tapescope and Keytrail).
    ReportOutput(const CliOptions& options, int columns);
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // Builds `report` into the report's lines, with a progress that shows the progress line
    // where standard error is a terminal and stops the build once the output cannot be written.
    // Gives what the build gives; a build that runs out of memory ends there with a message, its
    // rows until then stay, and gives true.
    [[nodiscard]] bool Build(Report& report, StderrMessages& messages);

    // Writes what is left of the report, the workbook of `report` for "xlsx" (nothing when the
    // fill stops early) or its data rows for "csv" and "jsonl", and gives the exit status: 1 when a
    // message was shown, the workbook stopped early, a file an option names cannot be opened or the
    // output could not be written, else 0.
    int Finish(Report& report, StderrMessages& messages);

    // The message shown when the data rows stop at a register file that cannot be opened or read
    // on, for a report that says nothing of its own then.
    void SetRowsUnreadMessage(std::string message) { rowsUnread_ = std::move(message); }

  private:
    // "xlsx": the build runs for what it leaves for the workbook; its rows are not kept.
    class DroppedLines final : public ReportLines {
      public:
        void Clear() override {}
        void SetCaption(std::string_view) override {}
        bool AppendLine(std::string_view) override {
            ++count;
            return true;
        }
        bool AppendRow(std::string_view, std::string_view) override {
            ++count;
            return true;
        }
        std::size_t count = 0;
    };

    std::size_t Count() const;
    Progress ShownProgress();
    int Write(Report& report, StderrMessages& messages);
    int WriteDataRows(Report& report, StderrMessages& messages);

    const CliOptions& options_;
    OutputStream stream_;
    StreamedLines streamed_;
    std::optional<PdfPages> pages_;  // for "pdf"
    DroppedLines dropped_;
    ReportLines& lines_;
    ProgressLine progressLine_;
    std::string rowsUnread_;
};

// The settings Hourgrid and Shelfcount share, as the options give them: language, folder,
// `reportFile` and its name, the file table and the zero suppression.
ReportSettings AssociatedReportSettings(const CliOptions& options, const std::string& reportFile);

}  // namespace ecr::cli
