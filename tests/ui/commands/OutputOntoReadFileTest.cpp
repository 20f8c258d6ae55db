// The windows only read the register's files: an export or a print to a file that names one of
// the files the report was read from, directly or through a symbolic link, or any other register
// file of the window's folder, shows a message naming the file and writes nothing.
#include <gtest/gtest.h>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "support/OutputReaders.h"
#include "ui/app/ProgramInfo.h"

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

class OutputOntoReadFileTest : public SampleWindowTest {
  protected:
    // Answers the dialog of `command` with `output` and clicks it; the messages shown then.
    std::vector<std::string> WriteTo(ui::ReportDialog& window, Program program,
                                     OutputButton command, const std::string& output) {
        messages_.texts.clear();
        if (command == OutputButton::Print) {
            outputs_.printers.Answer(output);
        } else {
            outputs_.files.Answer(output);
        }
        Click(window, ButtonId(program, command));
        return messages_.texts;
    }
};

struct OntoReadFileCase {
    Program program;
    OutputButton command;
    const char* registerFile;  // in the sample folder
    bool throughLink;          // the output is a link in another folder to the file
};

TEST_F(OutputOntoReadFileTest, IsRefusedWithAMessageAndTheFileKeepsItsBytes) {
    const OntoReadFileCase cases[] = {
        {Program::Hourgrid, OutputButton::ExportText, "GR_TM001.REP", false},
        {Program::Hourgrid, OutputButton::ExportSheet, "GR_TM001.inf", false},
        {Program::Hourgrid, OutputButton::Print, "time_per.pgm", true},
        {Program::Shelfcount, OutputButton::ExportText, "plu.pgm", true},
        {Program::Shelfcount, OutputButton::ExportSheet, "STOCK001.REP", true},
        {Program::Shelfcount, OutputButton::Print, "1000.dat", false},
        {Program::Tapescope, OutputButton::ExportText, "ej_0001.rep", true},
        {Program::Tapescope, OutputButton::ExportSheet, "ej_0001.rep", false},
        {Program::Tapescope, OutputButton::Print, "ej_0001.rep", false},
        {Program::Keytrail, OutputButton::Print, "keytrail.pgm", true},
    };
    for (const OntoReadFileCase& c : cases) {
        SCOPED_TRACE(std::string(c.registerFile) + " from " + std::string(ProgramName(c.program)) +
                     (c.throughLink ? " through a link" : ""));
        auto window = Start(c.program);
        ASSERT_NE(window, nullptr);
        const std::string registerPath = sample_.File(c.registerFile);
        const std::string before = FileBytes(registerPath);
        std::string output = registerPath;
        if (c.throughLink) {
            output = out_.File("report.out");
            fs::remove(output);
            fs::create_symlink(registerPath, output);
        }
        const std::vector<std::string> sampleFiles = FileNamesIn(sample_.Path());
        const std::vector<std::string> messages = WriteTo(*window, c.program, c.command, output);

        EXPECT_EQ(messages.size(), 1u);
        const std::string shown = messages.empty() ? "" : messages.front();
        EXPECT_NE(
            shown.find(std::string("/") + c.registerFile + ": the report was read from this file"),
            std::string::npos)
            << shown;
        EXPECT_TRUE(FileBytes(registerPath) == before) << "the file's bytes changed";
        EXPECT_EQ(FileNamesIn(sample_.Path()), sampleFiles);
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(output));
        }
    }
}

// So is one that names a register file of the window's folder that its report does not read,
// or a name the register would take for one of its files there.
TEST_F(OutputOntoReadFileTest, IsRefusedOntoAnyRegisterFileOfTheFolder) {
    struct Case {
        Program program;
        OutputButton command;
        const char* name;     // in the sample folder
        const char* refusal;  // what the message says after the name
    };
    const Case cases[] = {
        {Program::Tapescope, OutputButton::ExportText, "plu.pgm", " is a file of the register"},
        {Program::Hourgrid, OutputButton::ExportSheet, "EJ_0002.REP", ": the register folder "},
        {Program::Keytrail, OutputButton::Print, "SMODE_OPT.PGM", " is a file of the register"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::string(ProgramName(c.program)));
        auto window = Start(c.program);
        ASSERT_NE(window, nullptr);
        const std::string output = sample_.File(c.name);
        const std::string before = fs::exists(output) ? FileBytes(output) : std::string();
        const std::vector<std::string> sampleFiles = FileNamesIn(sample_.Path());
        const std::vector<std::string> messages = WriteTo(*window, c.program, c.command, output);

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages.front().find(std::string("/") + c.name + c.refusal), std::string::npos)
            << messages.front();
        EXPECT_EQ(FileNamesIn(sample_.Path()), sampleFiles);
        if (!before.empty()) {
            EXPECT_EQ(FileBytes(output), before);
        }
    }
}

}  // namespace
}  // namespace ecr::test
