#include "stock/StockReport.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/ReportCaption.h"
#include "core/ReportTables.h"
#include "platform/RegisterFile.h"
#include "register/RegisterFileList.h"
#include "stock/DescriptorOption.h"
#include "stock/StockDigits.h"
#include "stock/StockLine.h"
#include "stock/StockRecords.h"

namespace ecr::stock {
namespace {

bool InCurrentFolder(const char* name) {
    return ResolveRegisterPath(name).has_value();
}

std::string BesideReport(const char* name, const std::string& reportFile) {
    // A report path without a folder part has an empty parent, which leaves the bare name.
    return (std::filesystem::path(reportFile).parent_path() / name).string();
}

// The current folder's file where it has one, else the one beside the report.
std::string StartFilePath(const char* name, const std::string& reportFile) {
    return InCurrentFolder(name) ? std::string(name) : BesideReport(name, reportFile);
}

}  // namespace

bool ReadPluRecordSize(const std::string& fileListPath, StockReportState& state) {
    // Cleared first, so that a failed search does not leave the size of an earlier list in place.
    state.pluRecordSize = 0;
    const std::optional<int> size = FirstRecordSize(fileListPath, kPluProgramFileNumber);
    if (!size) {
        return false;
    }
    state.pluRecordSize = *size;
    return true;
}

bool ReadStockStartFiles(ReportSettings& settings, StockReportState& state) {
    ReadDescriptorOption(StartFilePath(kDescriptorOptionName, settings.reportFile), settings);
    return ReadPluRecordSize(StartFilePath(kRegisterFileListName, settings.reportFile), state);
}

void ReadReportFolderFiles(ReportSettings& settings, StockReportState& state) {
    if (!InCurrentFolder(kDescriptorOptionName)) {
        ReadDescriptorOption(BesideReport(kDescriptorOptionName, settings.reportFile), settings);
    }
    if (!InCurrentFolder(kRegisterFileListName)) {
        ReadPluRecordSize(BesideReport(kRegisterFileListName, settings.reportFile), state);
    }
}

HeaderWords StockHeaderWords(int languageIndex) {
    HeaderWords words;
    words.reportTitle = ShelfcountTitle(languageIndex);
    words.reportWord = ReportWord(languageIndex);
    words.dateWord = StockColumnWords(languageIndex, StockColumnWord::Date);
    words.timeWord = StockColumnWords(languageIndex, StockColumnWord::Time);
    words.heading = StockHeading(languageIndex);
    words.ruleWidth = static_cast<int>(kStockLineWidth);
    return words;
}

bool RebuildStockReport(const ReportSettings& settings, StockReportState& state, ReportLines& lines,
                        UserMessages& messages, const Progress& progress) {
    lines.Clear();
    lines.SetCaption(
        TitleAndFileName(ShelfcountTitle(settings.languageIndex), settings.reportName));
    if (!ComposeHeader(settings.reportFile, StockHeaderWords(settings.languageIndex), lines,
                       state.headerLines)) {
        return false;
    }

    // The lines a thread makes its lines in.
    struct alignas(kWorkerAlignment) LineTexts {
        std::string line;
        char count[kCountTextRoom];
    };
    std::vector<LineTexts> texts(std::max(1u, lines.PartThreads()));
    return AppendStockRowsInParts<ReportLines>(
        StockScanOf(settings, settings.zeroSkipScreen),
        PluDescriptorLookup(settings.descriptorFile, state.pluRecordSize), messages, lines,
        [&texts](const StockEntry& entry, ReportLines& part, unsigned worker) {
            LineTexts& made = texts[worker];
            ComposeStockLine(entry.codeText, entry.descriptor,
                             entry.count ? CountText(*entry.count, made.count) : kNoCountText,
                             made.line);
            return part.AppendLine(made.line);
        },
        progress);
}

}  // namespace ecr::stock
