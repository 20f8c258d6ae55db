// The folders of src/ that the code of a folder (and of its subfolders) includes: every arrow
// points down, from the programs through the windows and the reports to the core and the
// platform. The reports read the register's files through register/ and never include one
// another; ecrreport reaches neither the windows' texts nor the windows.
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

const std::set<std::string> kBelowReports = {"register", "output", "core", "platform"};
const std::set<std::string> kReportsAndBelow = {"grouptime", "stock",     "journal",
                                                "keylog",    "chartfile", "register",
                                                "output",    "core",      "platform"};

std::set<std::string> With(std::set<std::string> folders, const std::string& folder) {
    folders.insert(folder);
    return folders;
}

const FolderRule kRules[] = {
    // What every report implements and every caller uses.
    {"core", {"platform"}},
    // The register's files and readers, for every report.
    {"register", {"core", "platform"}},
    // What leaves the program.
    {"output", {"register", "core", "platform"}},
    // The four reports.
    {"grouptime", kBelowReports},
    {"stock", kBelowReports},
    {"journal", kBelowReports},
    {"keylog", kBelowReports},
    // Hourgrid's chart, drawn from the report's figures.
    {"chartfile", {"grouptime", "core", "platform"}},
    // ecrreport.
    {"cli", kReportsAndBelow},
    // The windows' own texts and settings, and the windows.
    {"viewer", {"core", "platform"}},
    {"ui", With(kReportsAndBelow, "viewer")},
    {"apps", {"ui"}},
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
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                const std::string included = IncludedFolder(line);
                if (!included.empty() && included != rule.folder) {
                    EXPECT_TRUE(rule.mayInclude.contains(included))
                        << entry.path().lexically_relative(kSources).generic_string() << ":"
                        << number << " " << line;
                }
            }
        }
    }
}

}  // namespace
