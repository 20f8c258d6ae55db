// The README's table of the register's files names every file of a register folder.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// The names and patterns in `code` marks in the first column of the table that follows
// `heading` in the README.
std::vector<std::string> FirstColumnNames(const std::string& readme, const std::string& heading) {
    std::vector<std::string> names;
    const std::size_t section = readme.find("\n" + heading + "\n");
    if (section == std::string::npos) {
        return names;
    }
    std::istringstream lines(readme.substr(section + heading.size() + 2));
    for (std::string line; std::getline(lines, line) && line.rfind("## ", 0) != 0;) {
        if (line.rfind("| ", 0) != 0) {
            continue;
        }
        const std::string cell = line.substr(2, line.find(" | ") - 2);
        for (std::size_t open = cell.find('`'); open != std::string::npos;) {
            const std::size_t close = cell.find('`', open + 1);
            names.push_back(cell.substr(open + 1, close - open - 1));
            open = cell.find('`', close + 1);
        }
    }
    return names;
}

TEST(RegisterFilesReadme, NamesEveryFileOfTheSampleFolder) {
    const test::TempFolder folder;
    sample::WriteSample(folder.Path(), sample::SampleOptions{});
    const std::vector<std::string> names = FirstColumnNames(
        test::FileBytes(ECR_SOURCE_DIR "/README.md"), "## Which register file is which");
    ASSERT_FALSE(names.empty());
    for (const std::string& file : test::FileNamesIn(folder.Path())) {
        bool named = false;
        for (const std::string& name : names) {
            named = named || ::fnmatch(name.c_str(), file.c_str(), FNM_CASEFOLD) == 0;
        }
        EXPECT_TRUE(named) << file;
    }
}

}  // namespace
}  // namespace ecr
