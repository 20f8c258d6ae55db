#include "cli/ReportOutput.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>

#include "cli/InputFiles.h"
#include "cli/RowFormat.h"
#include "cli/StreamedDataRows.h"
#include "cli/ToolFailure.h"
#include "output/pdf/PdfPages.h"
#include "output/xlsx/XlsxSheet.h"
#include "platform/Format.h"
#include "platform/ScratchFolder.h"
#include "platform/ShownName.h"
#include "platform/System.h"

namespace ecr::cli {
namespace {

using FileWriter = std::function<Status(const std::string& path)>;

// Where the streamed formats write: "" for standard output.
std::string StreamPath(const CliOptions& options) {
    return options.ToStandardOutput() ? std::string() : options.output;
}

// The failure with the control characters of the names in its message escaped (ShownName.h).
Status Escaped(const Status& status) {
    return status.ok() ? status : Status::Failure(ShownName(status.message()));
}

// A whole file, copied to standard output a block at a time; a failure when it cannot be read
// back or written.
Status CopyToStandardOutput(const std::string& path) {
    OutputStream out("");
    if (!AppendFileTo(path, out)) {
        return Status::Failure("cannot read back " + path);
    }
    return out.Finish();
}

// Writes the file `write` makes to -o; for standard output into a scratch file first, whose
// bytes go out once it is complete. A failure, its names' control characters escaped, when it
// cannot be written.
Status WriteWholeFile(const CliOptions& options, const FileWriter& write) {
    if (!options.ToStandardOutput()) {
        return Escaped(write(options.output));
    }
    const ScratchFolder scratch("ecrreport");
    if (scratch.Path().empty()) {
        return Status::Failure("cannot make a scratch folder for the report");
    }
    const std::string path = scratch.Path() + "/report." + options.format;
    if (const Status written = write(path); !written.ok()) {
        return Escaped(written);
    }
    return CopyToStandardOutput(path);
}

// The finished workbook straight from its scratch file to standard output; false after the
// reasons on standard error.
bool WriteWorkbookToStandardOutput(const XlsxSheet& sheet) {
    OutputStream out("");
    const Status copied = sheet.WriteTo("standard output", [&out](std::string_view bytes) {
        out.Pending().append(bytes);
        out.FlushFull();
        // The stream's own reason is given by its Finish.
        return out.Failed() ? Status::Shown() : Status();
    });
    const bool copiedWhole = TellFailure(Escaped(copied));
    const bool written = TellFailure(out.Finish());
    return written && copiedWhole;
}

// The workbook of "Export to Excel": nothing is written when the fill stops early.
int WriteWorkbook(const CliOptions& options, Report& report, StderrMessages& messages) {
    if (!report.HasSheetExport()) {
        std::fprintf(stderr, "ecrreport: %s has no workbook\n", options.program.c_str());
        return 2;
    }
    // The messages given here name the target and the system's reason, in place of the
    // library's own lines.
    XlsxSheet sheet(XlsxSheet::LibraryLines::Silenced);
    try {
        if (!report.FillSheet(sheet, messages, {})) {
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "ecrreport: not enough memory for the workbook\n");
        return 1;
    }
    const bool written =
        options.ToStandardOutput()
            ? WriteWorkbookToStandardOutput(sheet)
            : TellFailure(WriteWholeFile(
                  options, [&sheet](const std::string& path) { return sheet.SaveAs(path); }));
    return messages.Shown() || !written ? 1 : 0;
}

RowFormat RowFormatOf(const std::string& format) {
    return format == "text" ? AppendTextRow : AppendLinesRow;
}

// The formats whose build only leaves what the output reads afresh from the register files.
bool WritesFromFiles(const std::string& format) {
    return format == "xlsx" || DataFormatOf(format) != nullptr;
}

}  // namespace

ReportOutput::ReportOutput(const CliOptions& options, int columns)
    : options_(options),
      stream_(StreamPath(options)),
      streamed_(columns, RowFormatOf(options.format), stream_),
      kept_(columns),
      lines_(options.format == "pdf"           ? static_cast<ReportLines&>(kept_)
             : WritesFromFiles(options.format) ? static_cast<ReportLines&>(dropped_)
                                               : static_cast<ReportLines&>(streamed_)),
      progressLine_(StandardErrorIsTerminal()) {}

std::size_t ReportOutput::Count() const {
    return options_.format == "pdf"           ? kept_.Count()
           : WritesFromFiles(options_.format) ? dropped_.count
                                              : streamed_.Count();
}

Progress ReportOutput::ShownProgress() {
    return [this](std::int64_t done, std::int64_t total) {
        progressLine_.Show(done, total);
        return !stream_.Failed();
    };
}

bool ReportOutput::Build(Report& report, StderrMessages& messages) {
    try {
        const bool built = report.Build(lines_, messages, ShownProgress());
        if (!kept_.Refused()) {
            return built;
        }
    } catch (const std::bad_alloc&) {
        // A row the memory cannot hold ends the report as one past the limits does.
    }
    messages.ShowMessage(Format(
        "ecrreport: not enough memory for the whole report: it ends after line %zu", Count()));
    return true;
}

// The rows after the folder they come from, as it was given ("." for the current one).
int ReportOutput::WriteDataRows(Report& report, StderrMessages& messages) {
    const DataFormat& format = *DataFormatOf(options_.format);
    StreamedDataRows rows(options_.folder.empty() ? "." : options_.folder, report.DataColumns(),
                          format, stream_);
    if (options_.dataHeader) {
        WriteDataHeader(format, rows.Columns(), stream_);
    }
    bool filled = true;
    try {
        filled = report.FillDataRows(rows, messages, ShownProgress());
    } catch (const std::bad_alloc&) {
        messages.ShowMessage(
            Format("ecrreport: not enough memory for the whole report: it ends after row %zu",
                   rows.Count()));
    }
    const bool written = TellFailure(stream_.Finish());
    return messages.Shown() || !filled || !written ? 1 : 0;
}

int ReportOutput::Write(Report& report, StderrMessages& messages) {
    if (DataFormatOf(options_.format) != nullptr) {
        return WriteDataRows(report, messages);
    }
    if (options_.format == "xlsx") {
        return WriteWorkbook(options_, report, messages);
    }
    if (options_.format == "pdf") {
        if (kept_.Count() == 0) {
            std::fprintf(stderr,
                         "ecrreport: nothing to print: the report has no lines; nothing is "
                         "written to %s\n",
                         options_.ToStandardOutput() ? "standard output" : options_.output.c_str());
            return 1;
        }
        const bool written =
            TellFailure(WriteWholeFile(options_, [this, &report](const std::string& path) {
                std::string error;
                return WritePdf(path, kept_, report.PrintHeader(), &error) ? Status()
                                                                           : Status::Failure(error);
            }));
        return messages.Shown() || !written ? 1 : 0;
    }
    const bool written = TellFailure(stream_.Finish());
    return messages.Shown() || !written ? 1 : 0;
}

int ReportOutput::Finish(Report& report, StderrMessages& messages) {
    const int status = Write(report, messages);
    return GivenFilesOpen(options_, messages) ? status : std::max(status, 1);
}

ReportSettings AssociatedReportSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings;
    settings.languageIndex = options.language;
    settings.folder = options.folder;
    settings.reportFile = reportFile;
    settings.reportName = std::filesystem::path(settings.reportFile).filename().string();
    settings.fileTable = FileOrDefault(options.fileTable, kFileTableNames);
    settings.zeroSkipScreen = options.zeroSkipScreen.value_or(1);
    settings.zeroSkipExcel = options.zeroSkipExcel.value_or(1);
    return settings;
}

}  // namespace ecr::cli
