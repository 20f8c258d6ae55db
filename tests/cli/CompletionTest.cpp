// The bash completion of ecrreport, run in bash after bash-completion's own script as an
// interactive shell runs it: the programs, each program's options (every long option of its
// --help), the formats it writes, and file and folder names where an option takes one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// Sets the words of the line up to the cursor, the last one being completed, as bash does on a
// TAB, and prints what the completion offers, one a line.
constexpr const char* kCompleteScript = R"(
source "$1"
source "$2"
shift 2
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
_ecrreport ecrreport "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<std::string> Complete(const std::vector<std::string>& words) {
    std::vector<std::string> argv = {
        "bash", "-c", kCompleteScript, "bash", ECR_BASH_COMPLETION, ECR_COMPLETION};
    argv.insert(argv.end(), words.begin(), words.end());
    const test::ProgramResult run = test::RunProgram(argv);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    return Lines(run.output);
}

// The long options `ecrreport PROGRAM --help` lists.
std::vector<std::string> LongOptionsOfHelp(const std::string& program) {
    const std::string help = test::RunProgram({ECRREPORT, program, "--help"}).output;
    std::set<std::string> options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) != 0) {
            continue;
        }
        const std::string names = line.substr(2, line.find(' ', 2) - 2);  // "-C,--folder"
        const std::size_t at = names.find("--");
        if (at != std::string::npos) {
            options.insert(names.substr(at, names.find(',', at) - at));
        }
    }
    return std::vector<std::string>(options.begin(), options.end());
}

using Words = std::vector<std::string>;

TEST(Completion, OffersTheProgramsAndTheFormatsEachWrites) {
    struct Case {
        Words words;
        Words offered;
    };
    const Case cases[] = {
        {{"ecrreport", "tap"}, {"tapescope"}},
        {{"ecrreport", ""},
         {"--help", "--version", "hourgrid", "keytrail", "shelfcount", "tapescope"}},
        {{"ecrreport", "hourgrid", "--format", ""},
         {"csv", "jsonl", "lines", "pdf", "text", "xlsx"}},
        {{"ecrreport", "keytrail", "-C", "/srv/register", "--format", ""},
         {"csv", "jsonl", "lines", "pdf"}},
        {{"ecrreport", "shelfcount", "--format", "j"}, {"jsonl"}},
        {{"ecrreport", "tapescope", "-l", "1"}, {"1", "10", "11"}},
        {{"ecrreport", "shelfcount", "--has-descriptor", ""}, {"0", "1"}},
        {{"ecrreport", "tapescope", "--types", ""}, {"all", "none"}},
        {{"ecrreport", "hourgrid", "--ch"}, {"--chart"}},
        {{"ecrreport", "tapescope", "--ch"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(Complete(c.words), c.offered);
    }
}

TEST(Completion, OffersEveryLongOptionOfEachProgramsHelpAndNoOther) {
    for (const char* program : {"hourgrid", "shelfcount", "tapescope", "keytrail"}) {
        SCOPED_TRACE(program);
        const Words options = LongOptionsOfHelp(program);
        EXPECT_GE(options.size(), 9u);
        EXPECT_EQ(Complete({"ecrreport", program, "--"}), options);
    }
}

TEST(Completion, OffersFoldersOrFilesAsTheOptionTakes) {
    const test::TempFolder root;
    std::filesystem::create_directories(root.Path() / "shops/a");
    root.Write("shop.csv", "");
    root.Write("day.svg", "");
    const std::string at = root.Path().string() + "/";
    struct Case {
        Words words;
        Words offered;
    };
    const Case cases[] = {
        {{"ecrreport", "shelfcount", "-C", at + "sho"}, {at + "shops"}},
        {{"ecrreport", "shelfcount", "--format", "csv", at + "sho"}, {at + "shops"}},
        {{"ecrreport", "shelfcount", "--output-dir", at + "sh"}, {at + "shops"}},
        {{"ecrreport", "shelfcount", "-o", at + "sho"}, {at + "shop.csv", at + "shops"}},
        {{"ecrreport", "hourgrid", "--chart", at + "d"}, {at + "day.svg"}},
        {{"ecrreport", "hourgrid", "--chart", at + "s"}, {at + "shops"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(Complete(c.words), c.offered);
    }
}

}  // namespace
}  // namespace ecr
