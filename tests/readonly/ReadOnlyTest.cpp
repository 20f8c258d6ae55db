// Nothing the programs do changes a register file: every report, print and export of the four
// windows and of ecrreport runs on the sample folder, whose files then keep their bytes and
// their modification times. What the windows and ecrreport write from the same folder agrees.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <map>

#include "../ui/OutputDoubles.h"
#include "../ui/SampleWindows.h"
#include "cli/Commands.h"
#include "sample/Sample.h"
#include "support/OutputReaders.h"

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

struct FileState {
    std::string bytes;
    timespec modified{};
};

// A time long past, so that a write in the same second as the sample's would still show.
constexpr timespec kLongAgo{1267790400, 123456789};

timespec Modified(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mtim;
}

// Every file of the folder and the folder itself (whose time a created or removed file moves).
std::map<std::string, FileState> FolderState(const fs::path& folder) {
    std::map<std::string, FileState> state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        state[entry.path().filename().string()] = {FileBytes(entry.path().string()),
                                                   Modified(entry.path())};
    }
    state["."] = {"", Modified(folder)};
    return state;
}

const Program kPrograms[] = {Program::Hourgrid, Program::Shelfcount, Program::Tapescope,
                             Program::Keytrail};

const char* ToolName(Program program) {
    switch (program) {
        case Program::Shelfcount:
            return "shelfcount";
        case Program::Tapescope:
            return "tapescope";
        case Program::Keytrail:
            return "keytrail";
        case Program::Hourgrid:
            break;
    }
    return "hourgrid";
}

class ReadOnlyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        environment_ = std::make_unique<WindowEnvironment>();
        sample_ = std::make_unique<TempFolder>();
        out_ = std::make_unique<TempFolder>();
        sample::WriteSample(sample_->Path(), {});
        const timespec times[2] = {kLongAgo, kLongAgo};
        for (const auto& entry : fs::directory_iterator(sample_->Path())) {
            ::utimensat(AT_FDCWD, entry.path().c_str(), times, 0);
        }
        ::utimensat(AT_FDCWD, sample_->Path().c_str(), times, 0);
        before_ = FolderState(sample_->Path());

        for (const Program program : kPrograms) {
            RunWindow(program);
            RunTool(program);
        }
        after_ = FolderState(sample_->Path());
    }

    static void TearDownTestSuite() {
        out_.reset();
        sample_.reset();
        environment_.reset();
    }

    // "<program>-<window|tool>.<extension>" in the output folder.
    static std::string Output(Program program, const char* by, const char* extension) {
        return out_->File(std::string(ToolName(program)) + "-" + by + "." + extension);
    }

    // Loads the report, prints it, and runs every export the window has.
    static void RunWindow(Program program) {
        ScriptedFileChooser chooser;
        RecordingMessages messages;
        OutputDoubles outputs;
        auto window =
            StartOnSample(program, sample_->Path(), 0, chooser, messages, outputs.Hooks());
        ASSERT_NE(window, nullptr) << ToolName(program);
        outputs.printers.Answer(Output(program, "window", "pdf"));
        Click(*window, ButtonId(program, OutputButton::Print));
        if (program != Program::Keytrail) {
            outputs.files.Answer(Output(program, "window", "txt"));
            Click(*window, ButtonId(program, OutputButton::ExportText));
            outputs.files.Answer(Output(program, "window", "xlsx"));
            Click(*window, ButtonId(program, OutputButton::ExportSheet));
            Click(*window, ButtonId(program, OutputButton::ViewSheet));
            EXPECT_EQ(outputs.workbooks.opened.size(), 1u);
        }
        if (program == Program::Tapescope) {
            // A filter click loads the journal again.
            window->findChild<QCheckBox*>("1021")->click();
            EXPECT_TRUE(WaitForLoad(*window));
        }
        EXPECT_TRUE(messages.texts.empty()) << ToolName(program);
    }

    // ecrreport in every format it has for the program (Keytrail: no text export, no workbook).
    static void RunTool(Program program) {
        const std::map<std::string, const char*> formats = {
            {"lines", "lines"}, {"text", "txt"}, {"xlsx", "xlsx"}, {"pdf", "pdf"}};
        for (const auto& [format, extension] : formats) {
            if (program == Program::Keytrail && (format == "text" || format == "xlsx")) {
                continue;
            }
            const std::string output = Output(program, "tool", extension);
            const char* argv[] = {"ecrreport", ToolName(program), "-C", sample_->Path().c_str(),
                                  "--format",  format.c_str(),    "-o", output.c_str()};
            EXPECT_EQ(cli::RunCommandLineTool(8, argv), 0) << ToolName(program) << " " << format;
        }
    }

    static std::unique_ptr<WindowEnvironment> environment_;
    static std::unique_ptr<TempFolder> sample_;
    static std::unique_ptr<TempFolder> out_;
    static std::map<std::string, FileState> before_;
    static std::map<std::string, FileState> after_;
};

std::unique_ptr<WindowEnvironment> ReadOnlyTest::environment_;
std::unique_ptr<TempFolder> ReadOnlyTest::sample_;
std::unique_ptr<TempFolder> ReadOnlyTest::out_;
std::map<std::string, FileState> ReadOnlyTest::before_;
std::map<std::string, FileState> ReadOnlyTest::after_;

TEST_F(ReadOnlyTest, RegisterFilesKeepTheirBytesAndModificationTimes) {
    ASSERT_GT(before_.size(), 10u);
    std::vector<std::string> namesBefore;
    std::vector<std::string> namesAfter;
    for (const auto& [name, state] : before_) {
        namesBefore.push_back(name);
    }
    for (const auto& [name, state] : after_) {
        namesAfter.push_back(name);
    }
    ASSERT_EQ(namesAfter, namesBefore);
    for (const auto& [name, state] : before_) {
        const FileState& now = after_.at(name);
        EXPECT_EQ(now.bytes, state.bytes) << name;
        EXPECT_EQ(now.modified.tv_sec, kLongAgo.tv_sec) << name;
        EXPECT_EQ(now.modified.tv_nsec, kLongAgo.tv_nsec) << name;
    }
}

// How far the same word may lie apart in the window's pages (Qt's PDF, in Courier New or Liberation
// Mono in its place) and ecrreport's (the PDF's built-in Courier), in points: both faces advance
// 0.6 of the size a character, Qt's to within 1/64 twip, so a line of 100 characters drifts 0.08
// points; a character is 6 points wide and a line 12.5 points high.
constexpr double kPlaceTolerance = 0.1;

// pdftotext's box of a word reaches below its baseline by the face's descent as the reader has
// it, at 10 points: 615/2048 of the size for the window's face, 157/1000 for the built-in Courier.
constexpr double kWindowDescent = 10.0 * 615 / 2048;
constexpr double kCourierDescent = 10.0 * 157 / 1000;

// A PDF reader takes the file without a complaint.
void ExpectReadable(const std::string& pdf) {
    const ProgramResult info = RunProgram({"pdfinfo", pdf});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.errors, "");
    const ProgramResult check = RunProgram({"qpdf", "--check", pdf});
    EXPECT_EQ(check.status, 0) << check.output << check.errors;
}

TEST_F(ReadOnlyTest, WindowsAndEcrreportPrintTheSamePages) {
    for (const Program program : kPrograms) {
        SCOPED_TRACE(ToolName(program));
        const std::string window = Output(program, "window", "pdf");
        const std::string tool = Output(program, "tool", "pdf");
        ExpectReadable(window);
        ExpectReadable(tool);
        EXPECT_GT(PdfPageCount(window), 0);
        EXPECT_EQ(PdfPageCount(window), PdfPageCount(tool));
        const std::vector<PdfWord> windowWords = PdfWords(window);
        const std::vector<PdfWord> toolWords = PdfWords(tool);
        ASSERT_EQ(windowWords.size(), toolWords.size());
        for (std::size_t i = 0; i < windowWords.size(); ++i) {
            const PdfWord& w = windowWords[i];
            const PdfWord& t = toolWords[i];
            EXPECT_EQ(w.text, t.text) << "word " << i;
            EXPECT_EQ(w.page, t.page) << w.text;
            EXPECT_NEAR(w.xMin, t.xMin, kPlaceTolerance) << w.text;
            EXPECT_NEAR(w.xMax, t.xMax, kPlaceTolerance) << w.text;
            EXPECT_NEAR(w.yMax - kWindowDescent, t.yMax - kCourierDescent, kPlaceTolerance)
                << w.text;
        }
    }
}

TEST_F(ReadOnlyTest, WindowsAndEcrreportExportTheSameTextAndWorkbooks) {
    for (const Program program : {Program::Hourgrid, Program::Shelfcount, Program::Tapescope}) {
        SCOPED_TRACE(ToolName(program));
        const std::string text = FileBytes(Output(program, "window", "txt"));
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, FileBytes(Output(program, "tool", "txt")));
        const std::string workbook = DumpWorkbook(Output(program, "window", "xlsx"));
        EXPECT_NE(workbook.find("CELL A4"), std::string::npos);
        EXPECT_EQ(workbook, DumpWorkbook(Output(program, "tool", "xlsx")));
    }
}

}  // namespace
}  // namespace ecr::test
