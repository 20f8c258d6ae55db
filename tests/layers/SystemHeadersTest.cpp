// Everything reaches the operating system through src/platform alone, the windows on Qt (ui/,
// apps/ and the painter output/paint/) too: only the platform's two sides, posix/ and windows/,
// include the headers of the POSIX or the Windows calls. Qt is the windows' alone: the core, the
// reports, the windows' own texts and settings (viewer/) and ecrreport build without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(ECR_SOURCE_DIR) / "src";

// Every line of src/ outside `folders` is free of `header`.
void ExpectNoneOutsideIncludes(std::initializer_list<const char*> folders,
                               const std::regex& header) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources)) {
        const std::string relative = entry.path().lexically_relative(kSources).generic_string();
        const auto isIn = [&](const char* folder) {
            return relative.starts_with(std::string(folder) + "/");
        };
        if (!entry.is_regular_file() || std::any_of(folders.begin(), folders.end(), isIn)) {
            continue;
        }
        ++files;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, header))
                << relative << ":" << number << " " << line;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(SystemHeaders, OnlyThePlatformsSidesIncludeThem) {
    ExpectNoneOutsideIncludes(
        {"platform/posix", "platform/windows"},
        std::regex(R"(^\s*#\s*include\s*<((sys/[a-z_]+|unistd|fcntl|dirent|pwd|fnmatch|strings|)"
                   R"(signal|poll|termios|dlfcn|spawn|langinfo|windows|io|direct|shlobj|)"
                   R"(shellapi|winbase)\.h|)"
                   R"(csignal)>)"));
}

TEST(QtHeaders, OnlyTheWindowsIncludeThem) {
    ExpectNoneOutsideIncludes({"ui", "apps", "output/paint"},
                              std::regex(R"(^\s*#\s*include\s*<(Q[A-Za-z]+|Qt[A-Za-z]+/)[^>]*>)"));
}

}  // namespace
