// Qt is the windows' alone: only ui/, apps/ and the painter of printed pages (output/paint/)
// include its headers. The core, the reports, the windows' own texts and settings (viewer/) and
// ecrreport build without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(ECR_SOURCE_DIR) / "src";

const char* const kOnQt[] = {"ui/", "apps/", "output/paint/"};

bool IsOnQt(const std::string& relative) {
    for (const char* folder : kOnQt) {
        if (relative.starts_with(folder)) {
            return true;
        }
    }
    return false;
}

TEST(QtHeaders, OnlyTheWindowsIncludeThem) {
    static const std::regex qtHeader(R"(^\s*#\s*include\s*<(Q[A-Za-z]+|Qt[A-Za-z]+/)[^>]*>)");
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources)) {
        const std::string relative = entry.path().lexically_relative(kSources).generic_string();
        if (!entry.is_regular_file() || IsOnQt(relative)) {
            continue;
        }
        ++files;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, qtHeader))
                << relative << ":" << number << " " << line;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
