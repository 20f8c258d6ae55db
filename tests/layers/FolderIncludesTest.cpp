// The folders of src/ that the code of a folder includes: the reports read the register's files
// through register/ and never include one another; register/ includes no report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(ECR_SOURCE_DIR) / "src";

struct FolderRule {
    const char* folder;
    std::set<std::string> mayInclude;
};

const std::set<std::string> kBelowReports = {"register", "output", "shell", "platform"};

const FolderRule kRules[] = {
    // The register's files and readers, for every report.
    {"register", {"shell", "platform"}},
    // The four reports.
    {"grouptime", kBelowReports},
    {"stock", kBelowReports},
    {"journal", kBelowReports},
    {"keylog", kBelowReports},
    // Hourgrid's chart, drawn from the report's figures: as ecrreport's files, and in the window.
    {"chartfile", {"grouptime", "shell", "platform"}},
    {"daychart", {"chartfile", "grouptime", "shell", "platform"}},
};

// The folder of src/ that `#include "folder/..."` names; empty for any other line.
std::string IncludedFolder(const std::string& line) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^/"]+)/)");
    std::smatch match;
    if (!std::regex_search(line, match, include) || !fs::is_directory(kSources / match[1].str())) {
        return {};
    }
    return match[1].str();
}

TEST(FolderIncludes, KeepToTheFoldersBelow) {
    for (const FolderRule& rule : kRules) {
        SCOPED_TRACE(rule.folder);
        const fs::path folder = kSources / rule.folder;
        ASSERT_TRUE(fs::is_directory(folder));
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                const std::string included = IncludedFolder(line);
                if (!included.empty() && included != rule.folder) {
                    EXPECT_TRUE(rule.mayInclude.contains(included))
                        << entry.path().filename().string() << ":" << number << " " << line;
                }
            }
        }
    }
}

}  // namespace
