#include "cli/ReportOutput.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "cli/PdfOutput.h"
#include "cli/RowFormat.h"
#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "shell/PrintLayout.h"
#include "shell/ReportTables.h"
#include "shell/XlsxSheet.h"

namespace ecr::cli {

void StderrMessages::ShowMessage(std::string_view text) {
    shown_ = true;
    const std::string utf8 = Cp1252ToUtf8(text);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

namespace {

// Hourgrid and Shelfcount print their window caption, the others "  %s" of their title.
std::string PrintHeaderOf(const CliOptions& options, const LineStore& lines) {
    if (options.program == "tapescope") {
        return PrintHeader(ReportTitle(Program::Tapescope, options.language), "");
    }
    if (options.program == "keytrail") {
        return PrintHeader(ReportTitle(Program::Keytrail, options.language), "");
    }
    return lines.Caption();
}

// The workbook of "Export to Excel": nothing is written when the fill stops early.
int WriteWorkbook(const CliOptions& options, StderrMessages& messages, const SheetFill& fillSheet) {
    if (!fillSheet) {
        std::fprintf(stderr, "ecrreport: %s has no workbook\n", options.program.c_str());
        return 2;
    }
    XlsxSheet sheet;
    try {
        if (!fillSheet(sheet, messages)) {
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "ecrreport: not enough memory for the workbook\n");
        return 1;
    }
    std::string error;
    if (!sheet.SaveAs(options.output, &error)) {
        std::fprintf(stderr, "ecrreport: %s\n", error.c_str());
        return 1;
    }
    return messages.Shown() ? 1 : 0;
}

RowFormat RowFormatOf(const std::string& format) {
    return format == "text" ? AppendTextRow : AppendLinesRow;
}

}  // namespace

ReportOutput::ReportOutput(const CliOptions& options, int columns)
    : options_(options),
      stream_(options.output),
      streamed_(columns, RowFormatOf(options.format), stream_),
      kept_(columns),
      lines_(options.format == "pdf"    ? static_cast<ReportLines&>(kept_)
             : options.format == "xlsx" ? static_cast<ReportLines&>(dropped_)
                                        : static_cast<ReportLines&>(streamed_)),
      progressLine_(StandardErrorIsTerminal()) {}

std::size_t ReportOutput::Count() const {
    return options_.format == "pdf"    ? kept_.Count()
           : options_.format == "xlsx" ? dropped_.count
                                       : streamed_.Count();
}

void ReportOutput::Build(StderrMessages& messages, const ReportBuild& build) {
    const Progress progress = [this](std::int64_t done, std::int64_t total) {
        progressLine_.Show(done, total);
        return !stream_.Failed();
    };
    try {
        build(lines_, progress);
    } catch (const std::bad_alloc&) {
        messages.ShowMessage(Format(
            "ecrreport: not enough memory for the whole report: it ends after line %zu", Count()));
    }
}

int ReportOutput::Finish(StderrMessages& messages, const SheetFill& fillSheet) {
    if (options_.format == "xlsx") {
        return WriteWorkbook(options_, messages, fillSheet);
    }
    if (options_.format == "pdf") {
        std::string error;
        if (!WritePdf(options_.output, kept_, PrintHeaderOf(options_, kept_), &error)) {
            std::fprintf(stderr, "ecrreport: %s\n", error.c_str());
            return 1;
        }
        return messages.Shown() ? 1 : 0;
    }
    const bool written = stream_.Finish();
    return messages.Shown() || !written ? 1 : 0;
}

std::string FileOrDefault(const std::optional<std::string>& given,
                          std::initializer_list<const char*> names) {
    if (given) {
        return *given;
    }
    for (const char* name : names) {
        if (ResolveRegisterPath(name)) {
            return name;
        }
    }
    return *names.begin();
}

std::string ReportOrOnlyMatch(const std::optional<std::string>& given, std::string_view prefix) {
    if (given) {
        return *given;
    }
    auto lower = [](std::string s) {
        for (char& c : s) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return s;
    };
    std::string found;
    int matches = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = entry.path().filename().string();
        const std::string low = lower(name);
        if (!entry.is_regular_file(ec) || low.rfind(prefix, 0) != 0 ||
            (low.size() > 4 && low.compare(low.size() - 4, 4, ".inf") == 0)) {
            continue;
        }
        found = name;
        ++matches;
    }
    return matches == 1 ? found : std::string();
}

ReportSettings AssociatedReportSettings(const CliOptions& options, std::string_view reportPrefix) {
    ReportSettings settings;
    settings.languageIndex = options.language;
    settings.folder = options.folder;
    settings.reportFile = ReportOrOnlyMatch(options.report, reportPrefix);
    settings.reportName = std::filesystem::path(settings.reportFile).filename().string();
    settings.fileTable = FileOrDefault(options.fileTable, {"file_tab.pgm", "filetab.dat"});
    settings.zeroSkipScreen = options.zeroSkipScreen.value_or(1);
    settings.zeroSkipExcel = options.zeroSkipExcel.value_or(1);
    return settings;
}

}  // namespace ecr::cli
