// "--help" of the four programs: every option the scan knows is listed, and every example in the
// text does what the text says when the options scan reads it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ui/app/ProgramHelp.h"
#include "ui/app/ProgramInfo.h"
#include "viewer/CommandLineScan.h"

namespace ecr::test {
namespace {

// The command line as the program sees it after the shell took the quotes away.
std::string AsTheShellPassesIt(std::string example) {
    std::erase(example, '\'');
    return "/usr/bin/" + example;
}

std::vector<std::string> Examples(const std::string& help) {
    std::vector<std::string> examples;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("Example: ");
        if (at != std::string::npos) {
            examples.push_back(line.substr(at + 9));
        }
    }
    return examples;
}

CommandLineOptions Options(int language, std::optional<std::string> folder,
                           std::optional<std::string> fileTable = {},
                           std::optional<std::string> descriptorFile = {}) {
    return {language, std::move(folder), std::move(fileTable), std::move(descriptorFile)};
}

TEST(ProgramHelpTest, EveryExampleScansAsTheHelpSays) {
    const std::map<std::string, CommandLineOptions> expected = {
        {"-L8", Options(8, {})},
        {"-F/srv/register", Options(0, "/srv/register")},
        {"'-F/srv/register*' -ftfile_tab.pgm", Options(0, "/srv/register", "file_tab.pgm")},
        {"'-F/srv/register*' -f1plu.pgm", Options(0, "/srv/register", {}, "plu.pgm")},
        {"--help", Options(0, {})},
        {"'-L9*-F/srv/register'", Options(9, "/srv/register")},
        {"'-L9*-F/srv/register*-ftfile_tab.pgm'", Options(9, "/srv/register", "file_tab.pgm")},
        {"'-L9*-F/srv/register*-ftfile_tab.pgm*-f1plu.pgm'",
         Options(9, "/srv/register", "file_tab.pgm", "plu.pgm")},
    };
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        const std::string name(ProgramName(program));
        const std::vector<std::string> examples = Examples(ui::ProgramHelp(program));
        const std::size_t optionCount = program == Program::Shelfcount ? 5
                                        : program == Program::Hourgrid ? 4
                                                                       : 3;
        EXPECT_EQ(examples.size(), optionCount + 1) << name << ": one per option, and one in all";
        for (const std::string& example : examples) {
            ASSERT_EQ(example.rfind(name + " ", 0), 0u) << example;
            const auto options = expected.find(example.substr(name.size() + 1));
            ASSERT_NE(options, expected.end()) << example;
            EXPECT_EQ(ScanCommandLine(program, AsTheShellPassesIt(example)), options->second)
                << example;
        }
    }
}

TEST(ProgramHelpTest, EachProgramListsTheOptionsItTakesAndWhereItKeepsItsProfile) {
    struct Case {
        Program program;
        bool fileTable;
        bool descriptorFile;
        const char* profile;
    };
    for (const Case& c : {Case{Program::Hourgrid, true, false, "Hourgrid.INI"},
                          Case{Program::Shelfcount, true, true, "Shelfcount.INI"},
                          Case{Program::Tapescope, false, false, nullptr},
                          Case{Program::Keytrail, false, false, nullptr}}) {
        const std::string help = ui::ProgramHelp(c.program);
        const std::string name(ProgramName(c.program));
        EXPECT_EQ(help.rfind("Usage: " + name + " [-L<n>] [-F<folder>]", 0), 0u) << help;
        EXPECT_EQ(help.find("  -ft<file>") != std::string::npos, c.fileTable) << name;
        EXPECT_EQ(help.find("  -f1<file>") != std::string::npos, c.descriptorFile) << name;
        EXPECT_EQ(help.find("Ctrl+F") != std::string::npos, true) << name;
        if (c.profile != nullptr) {
#ifdef _WIN32
            EXPECT_NE(help.find(std::string("%APPDATA%\\") + c.profile), std::string::npos);
#else
            EXPECT_NE(help.find(std::string("$XDG_CONFIG_HOME/") + c.profile), std::string::npos);
            EXPECT_NE(help.find(std::string("~/.config/") + c.profile), std::string::npos);
#endif
        }
    }
}

TEST(ProgramHelpTest, OnlyAnArgumentThatIsExactlyHelpAsksForIt) {
    struct Case {
        std::vector<const char*> argv;
        bool help;
    };
    for (const Case& c :
         {Case{{"Hourgrid", "--help"}, true}, Case{{"Hourgrid", "-L9*-F/srv", "--help"}, true},
          Case{{"Hourgrid"}, false}, Case{{"--help"}, false},
          Case{{"Hourgrid", "-F/srv/--help"}, false}, Case{{"Hourgrid", "--help*"}, false}}) {
        EXPECT_EQ(ui::AsksForHelp(static_cast<int>(c.argv.size()), c.argv.data()), c.help)
            << c.argv.back();
    }
}

}  // namespace
}  // namespace ecr::test
