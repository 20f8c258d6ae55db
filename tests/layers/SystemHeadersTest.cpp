// The report core reaches the operating system through src/platform alone: only the platform's
// two sides, posix/ and windows/, include the headers of the POSIX or the Windows calls. The
// windows' code on Qt (ui/, apps/ and the painter output/paint/) is outside the core: the
// Windows build has none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(ECR_SOURCE_DIR) / "src";

const char* const kOutsideTheCore[] = {"ui",        "apps",           "output/paint",
                                       "cli/chart", "platform/posix", "platform/windows"};

bool IsOutsideTheCore(const fs::path& file) {
    const std::string relative = file.lexically_relative(kSources).generic_string();
    for (const char* folder : kOutsideTheCore) {
        if (relative.starts_with(std::string(folder) + "/")) {
            return true;
        }
    }
    return false;
}

TEST(SystemHeaders, OnlyThePlatformsSidesIncludeThem) {
    static const std::regex systemHeader(
        R"(^\s*#\s*include\s*<((sys/[a-z_]+|unistd|fcntl|dirent|pwd|fnmatch|strings|signal|poll|)"
        R"(termios|dlfcn|spawn|windows|io|direct|shlobj|winbase)\.h|csignal)>)");
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources)) {
        if (!entry.is_regular_file() || IsOutsideTheCore(entry.path())) {
            continue;
        }
        ++files;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, systemHeader))
                << entry.path().lexically_relative(kSources).generic_string() << ":" << number
                << " " << line;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
