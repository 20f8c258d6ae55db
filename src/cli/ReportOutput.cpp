#include "cli/ReportOutput.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "cli/GuiApplication.h"
#include "cli/InputFiles.h"
#include "cli/ScratchFolder.h"
#include "output/TextExport.h"
#include "output/paint/PdfOutput.h"
#include "output/xlsx/XlsxSheet.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/RegisterFile.h"

namespace ecr::cli {

std::string LinesOutput(const LineStore& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        if (lines.Columns() == 2) {
            out += Cp1252ToUtf8(lines.Text(i, 0));
            out += '\t';
            out += Cp1252ToUtf8(lines.Text(i, 1));
        } else {
            out += Cp1252ToUtf8(lines.Text(i, 0));
        }
        out += '\n';
    }
    return out;
}

bool WriteOutput(const CliOptions& options, std::string_view bytes) {
    if (options.ToStandardOutput()) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
        if (std::fflush(stdout) != 0 || !written) {
            std::fprintf(stderr, "ecrreport: cannot write the report to standard output\n");
            return false;
        }
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(options.output, bytes, &error)) {
        std::fprintf(stderr, "ecrreport: %s\n", error.c_str());
        return false;
    }
    return true;
}

namespace {

using FileWriter = std::function<bool(const std::string& path, std::string* error)>;

// Writes the file `write` makes to -o; for standard output into a scratch file first, whose
// bytes go out once it is complete. False, with the reason on standard error, when it cannot be
// written.
bool WriteWholeFile(const CliOptions& options, const FileWriter& write) {
    std::string error;
    if (!options.ToStandardOutput()) {
        if (!write(options.output, &error)) {
            std::fprintf(stderr, "ecrreport: %s\n", error.c_str());
            return false;
        }
        return true;
    }
    const ScratchFolder scratch;
    if (scratch.Path().empty()) {
        std::fprintf(stderr, "ecrreport: cannot make a scratch folder for the report\n");
        return false;
    }
    const std::string path = scratch.Path() + "/report." + options.format;
    if (!write(path, &error)) {
        std::fprintf(stderr, "ecrreport: %s\n", error.c_str());
        return false;
    }
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    std::vector<unsigned char> bytes;
    if (!file || !file->ReadAll(bytes)) {
        std::fprintf(stderr, "ecrreport: cannot read back %s\n", path.c_str());
        return false;
    }
    return WriteOutput(options,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The workbook of "Export to Excel": nothing is written when the fill stops early.
int WriteWorkbook(const CliOptions& options, Report& report, StderrMessages& messages) {
    if (!report.HasSheetExport()) {
        std::fprintf(stderr, "ecrreport: %s has no workbook\n", options.program.c_str());
        return 2;
    }
    XlsxSheet sheet;
    if (!report.FillSheet(sheet, messages)) {
        return 1;
    }
    const bool written =
        WriteWholeFile(options, [&sheet](const std::string& path, std::string* error) {
            return sheet.SaveAs(path, error);
        });
    return messages.Shown() || !written ? 1 : 0;
}

}  // namespace

namespace {

int WriteReport(const CliOptions& options, Report& report, const LineStore& lines,
                StderrMessages& messages) {
    if (options.format == "xlsx") {
        return WriteWorkbook(options, report, messages);
    }
    if (options.format == "pdf") {
        if (lines.Count() == 0) {
            std::fprintf(stderr,
                         "ecrreport: nothing to print: the report has no lines; nothing is "
                         "written to %s\n",
                         options.ToStandardOutput() ? "standard output" : options.output.c_str());
            return 1;
        }
        EnsureGuiApplication();
        const bool written =
            WriteWholeFile(options, [&](const std::string& path, std::string* error) {
                return WritePdf(path, lines, report.PrintHeader(), error);
            });
        return messages.Shown() || !written ? 1 : 0;
    }
    const std::string bytes =
        options.format == "text" ? TextExportBytes(lines) : LinesOutput(lines);
    const bool written = WriteOutput(options, bytes);
    return messages.Shown() || !written ? 1 : 0;
}

}  // namespace

int FinishReport(const CliOptions& options, Report& report, const LineStore& lines,
                 StderrMessages& messages) {
    const int status = WriteReport(options, report, lines, messages);
    return GivenFilesOpen(options, messages) ? status : std::max(status, 1);
}

ReportSettings AssociatedReportSettings(const CliOptions& options, const std::string& reportFile) {
    ReportSettings settings;
    settings.languageIndex = options.language;
    settings.folder = options.folder;
    settings.reportFile = reportFile;
    settings.reportName = std::filesystem::path(settings.reportFile).filename().string();
    settings.fileTable = FileOrDefault(options.fileTable, {"file_tab.pgm", "filetab.dat"});
    settings.zeroSkipScreen = options.zeroSkipScreen.value_or(1);
    settings.zeroSkipExcel = options.zeroSkipExcel.value_or(1);
    return settings;
}

}  // namespace ecr::cli
