/*
 * Looks in a folder for the files a program needs and returns their paths. Fixed names are tried
 * in list order, while reports are searched by pattern. A file that is not found leaves its path
 * empty.
 */
#include "register/UsualFiles.h"

#include "platform/RegisterFile.h"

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

}  // namespace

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

AssociatedFiles UsualAssociatedFiles(Program program, const std::string& folder) {
    // An empty folder must stay empty, since adding "/" would point at the root directory.
    const std::string in = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    AssociatedFiles files;
    files.fileTable = PresentFile(in, kFileTableNames);
    if (program == Program::Hourgrid) {
        files.reportFile = OneReport(in, kGroupReportPatterns);
        files.timePeriodFile = PresentFile(in, kTimePeriodNames);
        files.groupFile = PresentFile(in, kGroupNames);
    } else if (program == Program::Shelfcount) {
        files.reportFile = OneReport(in, kStockReportPatterns);
        files.descriptorFile = PresentFile(in, kDescriptorNames);
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept, even
    // an empty one.
    files.reportName = files.reportFile.substr(files.reportFile.rfind('/') + 1);
    return files;
}

}  // namespace ecr
