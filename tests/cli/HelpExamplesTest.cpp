// The examples of `ecrreport --help` and of each program's --help: between them they use every
// option the program lists, and each runs as written on the sample folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "sample/Sample.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// An example line split into words as the shell splits it: blanks between words, single quotes
// around a word that holds blanks or signs.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

struct Help {
    std::vector<std::vector<std::string>> options;  // the names of each listed option
    std::vector<std::vector<std::string>> examples;
};

Help ReadHelp(const std::string& text) {
    Help help;
    std::istringstream lines(text);
    bool inOptions = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == "Options:") {
            inOptions = true;
        } else if (line.empty()) {
            inOptions = false;
        } else if (inOptions && line.rfind("  -", 0) == 0) {
            std::vector<std::string> names;
            std::istringstream forms(Words(line).front());
            for (std::string name; std::getline(forms, name, ',');) {
                names.push_back(name);
            }
            help.options.push_back(names);
        } else if (line.rfind("  ecrreport", 0) == 0) {
            help.examples.push_back(Words(line));
        }
    }
    return help;
}

class HelpExamples : public ::testing::Test {
  protected:
    void SetUp() override { sample::WriteSample(register_.Path(), sample::SampleOptions{}); }

    // The example as the shell runs it here: the tool built, the sample folder for
    // /srv/register and a scratch folder for the home folder.
    test::ProgramResult Run(std::vector<std::string> words) const {
        words.front() = ECRREPORT;
        for (std::string& word : words) {
            if (word == "/srv/register") {
                word = register_.Path().string();
            } else if (word.rfind("~/", 0) == 0) {
                word = home_.File(word.substr(2));
            }
        }
        return test::RunProgram(words);
    }

    void ExpectEveryOptionUsedAndEveryExampleRuns(const std::vector<std::string>& command) {
        std::vector<std::string> help{ECRREPORT};
        help.insert(help.end(), command.begin(), command.end());
        help.push_back("--help");
        const test::ProgramResult shown = test::RunProgram(help);
        ASSERT_EQ(shown.status, 0);
        const Help read = ReadHelp(shown.output);
        ASSERT_FALSE(read.examples.empty()) << shown.output;

        std::set<std::string> used;
        for (const std::vector<std::string>& example : read.examples) {
            used.insert(example.begin(), example.end());
            const test::ProgramResult result = Run(example);
            EXPECT_EQ(result.status, 0) << testing::PrintToString(example);
            for (std::size_t i = 0; i + 1 < example.size(); ++i) {
                if (example[i] == "-o" || example[i] == "--output") {
                    EXPECT_TRUE(std::filesystem::exists(home_.File(example[i + 1].substr(2))))
                        << example[i + 1];
                }
            }
        }
        for (const std::vector<std::string>& names : read.options) {
            const bool shownInAnExample =
                std::any_of(names.begin(), names.end(),
                            [&](const std::string& name) { return used.count(name) > 0; });
            EXPECT_TRUE(shownInAnExample) << names.back() << " has no example";
        }
    }

    test::TempFolder register_;
    test::TempFolder home_;
};

TEST_F(HelpExamples, OfTheTool) {
    ExpectEveryOptionUsedAndEveryExampleRuns({});
}

TEST_F(HelpExamples, OfEachProgram) {
    for (const char* program : {"hourgrid", "shelfcount", "tapescope", "keytrail"}) {
        SCOPED_TRACE(program);
        ExpectEveryOptionUsedAndEveryExampleRuns({program});
    }
}

// The formats a program's --help offers ("--format TEXT:{lines,pdf}") are those it writes.
TEST_F(HelpExamples, EveryFormatOfferedIsWritten) {
    for (const char* program : {"hourgrid", "shelfcount", "tapescope", "keytrail"}) {
        SCOPED_TRACE(program);
        const std::string help = test::RunProgram({ECRREPORT, program, "--help"}).output;
        const std::size_t from = help.find("--format TEXT:{");
        ASSERT_NE(from, std::string::npos) << help;
        const std::size_t first = help.find('{', from) + 1;
        std::istringstream formats(help.substr(first, help.find('}', first) - first));
        for (std::string format; std::getline(formats, format, ',');) {
            const test::ProgramResult result = Run({"ecrreport", program, "-C", "/srv/register",
                                                    "--format", format, "-o", "~/out." + format});
            EXPECT_EQ(result.status, 0) << format << ": " << result.errors;
        }
    }
}

// "--types none" ticks no type: the journal's title row is all it lists, as its example says.
TEST_F(HelpExamples, TypesNoneListsTheTitleRowAloneAsItsExampleSays) {
    std::istringstream help(test::RunProgram({ECRREPORT, "tapescope", "--help"}).output);
    std::string line;
    while (std::getline(help, line) && line.find("--types none") == std::string::npos) {
    }
    std::string description;
    std::getline(help, description);
    EXPECT_NE(description.find("the title row alone"), std::string::npos) << description;
    const test::ProgramResult none =
        Run({"ecrreport", "tapescope", "-C", "/srv/register", "--types", "none"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.output, "0\tELECTRONIC JOURNAL REPORT\n");
}

}  // namespace
}  // namespace ecr
