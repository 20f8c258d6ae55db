#include "register/UsualFiles.h"

#include <algorithm>

#include "platform/RegisterFile.h"
#include "platform/System.h"
#include "register/RegisterFileList.h"
#include "register/ReportHeader.h"

namespace ecr {
namespace {

std::string PresentFile(const std::string& folder, std::span<const char* const> names) {
    const std::optional<std::string> name = FirstPresentName(folder, names);
    return name ? folder + *name : std::string();
}

// No match and several matches both give an empty path, so no report is picked arbitrarily.
std::string OneReport(const std::string& folder, const std::vector<std::string>& patterns) {
    const std::vector<std::string> found = FindRegisterFiles(folder, patterns);
    return found.size() == 1 ? found.front() : std::string();
}

// The file table and the one report of `patterns` in folder `in`, the report's name with it.
AssociatedFiles UsualReportFiles(const std::string& in, const std::vector<std::string>& patterns) {
    AssociatedFiles files;
    files.fileTable = PresentFile(in, kFileTableNames);
    files.reportFile = OneReport(in, patterns);
    files.reportName = files.reportFile.substr(FolderPartLength(files.reportFile));
    return files;
}

// The names and patterns of every file the register keeps in its folder; a report's header file
// is named from the report's own name (ReportHeader.h).
std::vector<std::string> RegisterFilePatterns() {
    std::vector<std::string> patterns;
    for (const auto* names : {&kFileTableNames, &kKeyTrailNames}) {
        patterns.insert(patterns.end(), names->begin(), names->end());
    }
    for (const char* name :
         {kTimePeriodNames[0], kGroupNames[0], kDescriptorNames[0], kRegisterFileListName,
          kDescriptorOptionName, kFunctionKeyName, kNluName, kRkbdNluName}) {
        patterns.emplace_back(name);
    }
    for (const auto* reports : {&kGroupReportPatterns, &kStockReportPatterns}) {
        for (const std::string& report : *reports) {
            patterns.push_back(report);
            patterns.push_back(HeaderFilePath(report));
        }
    }
    patterns.insert(patterns.end(), kJournalPatterns.begin(), kJournalPatterns.end());
    return patterns;
}

}  // namespace

bool IsRegisterFileName(const std::string& name) {
    static const std::vector<std::string> patterns = RegisterFilePatterns();
    return std::any_of(patterns.begin(), patterns.end(), [&name](const std::string& pattern) {
        return MatchesPatternIgnoringCase(pattern, name);
    });
}

std::optional<std::string> FirstPresentName(const std::string& folder,
                                            std::span<const char* const> names) {
    for (const char* name : names) {
        if (ResolveRegisterPath(folder + name)) {
            // Returns the name as the list spells it; the resolved path serves only as a test of
            // presence.
            return name;
        }
    }
    return std::nullopt;
}

AssociatedFiles UsualHourgridFiles(const std::string& folder) {
    const std::string in = WithFolderSeparator(folder);
    AssociatedFiles files = UsualReportFiles(in, kGroupReportPatterns);
    files.timePeriodFile = PresentFile(in, kTimePeriodNames);
    files.groupFile = PresentFile(in, kGroupNames);
    return files;
}

AssociatedFiles UsualShelfcountFiles(const std::string& folder) {
    const std::string in = WithFolderSeparator(folder);
    AssociatedFiles files = UsualReportFiles(in, kStockReportPatterns);
    files.descriptorFile = PresentFile(in, kDescriptorNames);
    return files;
}

}  // namespace ecr
