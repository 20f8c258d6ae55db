// "Export to Text" in Hourgrid, Shelfcount and Tapescope: the dialog it asks, the bytes it
// writes, and what a file that cannot be created or written leaves.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "ui/window/QtText.h"

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

// The file size limit of this process lowered for a while (a full disk as root sees one).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

class TextExportCommandTest : public SampleWindowTest {
  protected:
    void Export(ui::ReportDialog& window, const std::string& path) {
        outputs_.files.Answer(path);
        Click(window, ButtonId(window.ProgramId(), OutputButton::ExportText));
    }
};

struct ExportCase {
    Program program;
    const char* filter;
    bool startsInFolder;
    const char* someBytes;  // Windows-1252 bytes the sample's export holds
    const char* suggested;  // the name the dialog offers: the report's stem
};

TEST_F(TextExportCommandTest, WritesTheListedLinesAsWindowsTextWithCrLf) {
    const ExportCase cases[] = {
        {Program::Hourgrid, "Group Report(*.txt)|*.txt|All file|*.*||", true, "P\xC2TISSERIE",
         "GR_TM001.txt"},
        {Program::Shelfcount, "Stock Report(*.txt)|*.txt|All file|*.*||", true, "COLA 0.33L",
         "STOCK001.txt"},
        {Program::Tapescope, "EJ Report(*.txt)|*.txt|All file|*.*||", false,
         "\x80"
         "1.85\r\n",
         "ej_0001.txt"},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.filter);
        auto window = Start(c.program);
        ASSERT_NE(window, nullptr);
        const std::string path = out_.File("report.txt");
        Export(*window, path);

        const int column = c.program == Program::Tapescope ? 1 : 0;
        std::string expected;
        for (const QString& line : ListTexts(*window, column)) {
            expected += ui::ToCp1252(line) + "\r\n";
        }
        const std::string written = FileBytes(path);
        EXPECT_EQ(written, expected);
        EXPECT_NE(written.find(c.someBytes), std::string::npos);
        ASSERT_FALSE(outputs_.files.Requests().empty());
        const ScriptedSaveChooser::Request& asked = outputs_.files.Requests().back();
        EXPECT_EQ(asked.filter, c.filter);
        EXPECT_EQ(asked.defaultExtension, "txt");
        EXPECT_EQ(asked.suggestedName, c.suggested);
        EXPECT_EQ(asked.folder, c.startsInFolder ? QString::fromStdString(sample_.Path()) : "");
        EXPECT_TRUE(messages_.texts.empty());
    }
}

TEST_F(TextExportCommandTest, ReplacesAFileWithoutAQuestionAndWritesAnEmptyListAsNoBytes) {
    auto window = Start(Program::Tapescope);
    ASSERT_NE(window, nullptr);
    const std::string path = out_.Write("report.txt", "the export of last week, much longer");
    Export(*window, path);
    EXPECT_EQ(FileBytes(path).rfind("ELECTRONIC JOURNAL REPORT\r\n", 0), 0u);

    window->List().Model().Clear();
    Export(*window, path);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);

    Click(*window, 5);  // the dialog cancelled
    EXPECT_EQ(outputs_.files.Requests().size(), 3u);
    EXPECT_EQ(FileNamesIn(out_.Path()), std::vector<std::string>{"report.txt"});
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(TextExportCommandTest, AFileThatCannotBeCreatedShowsFileOpenError) {
    auto window = Start(Program::Shelfcount);
    ASSERT_NE(window, nullptr);
    fs::create_directory(out_.File("a folder"));
    for (const std::string& path : {out_.File("missing/report.txt"), out_.File("a folder")}) {
        messages_.texts.clear();
        Export(*window, path);
        EXPECT_EQ(messages_.texts, std::vector<std::string>{"FILE OPEN ERROR"}) << path;
    }
    EXPECT_EQ(FileNamesIn(out_.Path()), std::vector<std::string>{"a folder"});
}

TEST_F(TextExportCommandTest, AFailedWriteShowsTheErrorAndKeepsTheExistingFile) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    const std::string path = out_.Write("report.txt", "the export of last week");
    {
        const FileSizeLimit limit(1024);  // the report is several times that
        Export(*window, path);
    }
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], "cannot write " + path + ": File too large");
    EXPECT_EQ(FileBytes(path), "the export of last week");
    EXPECT_EQ(FileNamesIn(out_.Path()), std::vector<std::string>{"report.txt"});
}

TEST(DefaultExtension, IsAddedOnlyToANameWithoutOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/shop/monday", "/home/shop/monday.TXT"},
        {"/home/shop/monday.txt", "/home/shop/monday.txt"},
        {"/home/shop/monday.csv", "/home/shop/monday.csv"},
        {"/home/shop.d/monday", "/home/shop.d/monday.TXT"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(ui::WithDefaultExtension(given, "TXT"), expected);
    }
}

}  // namespace
}  // namespace ecr::test
