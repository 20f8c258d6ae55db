#include "cli/ReportOutput.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <thread>

#include "cli/InputFiles.h"
#include "cli/RowFormat.h"
#include "cli/StreamedDataRows.h"
#include "cli/ToolFailure.h"
#include "output/xlsx/XlsxSheet.h"
#include "platform/Format.h"
#include "platform/ShownName.h"
#include "platform/System.h"

namespace ecr::cli {
namespace {

// Where the streamed formats write: "" for standard output.
std::string StreamPath(const CliOptions& options) {
    return options.ToStandardOutput() ? std::string() : options.output;
}

// The failure with the control characters of the names in its message escaped (ShownName.h).
Status Escaped(const Status& status) {
    return status.ok() ? status : Status::Failure(ShownName(status.message()));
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
    const bool written = options.ToStandardOutput()
                             ? WriteWorkbookToStandardOutput(sheet)
                             : TellFailure(Escaped(sheet.SaveAs(options.output)));
    return messages.Shown() || !written ? 1 : 0;
}

// "pdf": pages written into `stream` as the report's rows come, its offsets counted as they go
// out, so that standard output takes them as they are.
std::optional<PdfPages> PagesFor(const CliOptions& options, int columns, OutputStream& stream) {
    if (options.format->shape != OutputShape::Pages) {
        return std::nullopt;
    }
    return std::optional<PdfPages>(std::in_place, columns, [&stream](std::string_view bytes) {
        stream.Pending().append(bytes);
        stream.FlushFull();
        // The stream's own reason is given by its Finish.
        return stream.Failed() ? Status::Shown() : Status();
    });
}

// The threads that make one folder's data rows: -j's, else the processor count, and no more than a
// few, for the writing of the rows in order keeps pace with a few alone.
unsigned RowThreads(const CliOptions& options) {
    constexpr unsigned kMostThreads = 4;
    const unsigned wanted = options.jobs > 0 ? static_cast<unsigned>(options.jobs)
                                             : std::thread::hardware_concurrency();
    return std::clamp(wanted, 1u, kMostThreads);
}

}  // namespace

ReportOutput::ReportOutput(const CliOptions& options, int columns)
    : options_(options),
      stream_(StreamPath(options)),
      streamed_(columns, options.format->row, stream_, RowThreads(options)),
      pages_(PagesFor(options, columns, stream_)),
      lines_(pages_                              ? static_cast<ReportLines&>(*pages_)
             : options.format->WritesFromFiles() ? static_cast<ReportLines&>(dropped_)
                                                 : static_cast<ReportLines&>(streamed_)),
      progressLine_(StandardErrorIsTerminal()) {}

std::size_t ReportOutput::Count() const {
    return pages_                               ? pages_->Count()
           : options_.format->WritesFromFiles() ? dropped_.count
                                                : streamed_.Count();
}

// The result of the callback tells the report whether to go on: false once the stream has failed.
// It captures this object, so it must not be used after the object is gone.
Progress ReportOutput::ShownProgress() {
    return [this](std::int64_t done, std::int64_t total) {
        progressLine_.Show(done, total);
        return !stream_.Failed();
    };
}

bool ReportOutput::Build(Report& report, StderrMessages& messages) {
    try {
        return report.Build(lines_, messages, ShownProgress());
    } catch (const std::bad_alloc&) {
        messages.ShowMessage(Format(
            "ecrreport: not enough memory for the whole report: it ends after line %zu", Count()));
        return true;
    }
}

// The rows after the folder they come from, as it was given ("." for the current one).
int ReportOutput::WriteDataRows(Report& report, StderrMessages& messages) {
    const DataFormat& format = *options_.format->data;
    StreamedDataRows rows(options_.folder.empty() ? "." : options_.folder, report.DataColumns(),
                          format, stream_, RowThreads(options_));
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
    if (!filled && !rowsUnread_.empty()) {
        messages.ShowMessage(rowsUnread_);
    }
    const bool written = TellFailure(stream_.Finish());
    return messages.Shown() || !filled || !written ? 1 : 0;
}

int ReportOutput::Write(Report& report, StderrMessages& messages) {
    if (options_.format->shape == OutputShape::DataRows) {
        return WriteDataRows(report, messages);
    }
    if (options_.format->shape == OutputShape::Workbook) {
        return WriteWorkbook(options_, report, messages);
    }
    if (pages_) {
        if (pages_->Count() == 0) {
            std::fprintf(stderr,
                         "ecrreport: nothing to print: the report has no lines; nothing is "
                         "written to %s\n",
                         options_.ToStandardOutput() ? "standard output" : options_.output.c_str());
            return 1;
        }
        const Status paged = pages_->Finish(report.PrintHeader());
        if (!paged.message().empty()) {
            // Pages that could not be made whole: the -o file is not put in place.
            TellFailure(paged);
            return 1;
        }
        const bool written = TellFailure(stream_.Finish()) && paged.ok();
        return messages.Shown() || !written ? 1 : 0;
    }
    const bool written = TellFailure(stream_.Finish());
    return messages.Shown() || !written ? 1 : 0;
}

int ReportOutput::Finish(Report& report, StderrMessages& messages) {
    const int status = Write(report, messages);
    // Checked last, when the messages of both build and write are there. The larger status wins: 0
    // becomes 1, while the 2 of a missing workbook stays 2.
    return GivenFilesOpen(options_, messages) ? status : std::max(status, 1);
}

ReportSettings AssociatedReportSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings;
    settings.languageIndex = options.language;
    settings.folder = options.folder;
    settings.reportFile = reportFile;
    // Only the last part of the path: "data/day.rep" gives "day.rep".
    settings.reportName = std::filesystem::path(settings.reportFile).filename().string();
    settings.fileTable = FileOrDefault(options.fileTable, kFileTableNames);
    // Only an option that was not given becomes 1; an explicit 0 is kept.
    settings.zeroSkipScreen = options.zeroSkipScreen.value_or(1);
    settings.zeroSkipExcel = options.zeroSkipExcel.value_or(1);
    return settings;
}

}  // namespace ecr::cli
