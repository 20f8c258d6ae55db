// "Export to Excel" and "View on Excel" in Hourgrid, Shelfcount and Tapescope: the cells as an
// independent reader sees them, the save dialog, the private folder of a viewed workbook, and
// the early stops that save and show nothing, texts that look like the format's escapes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

#include "FakeDesktop.h"
#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "output/xlsx/XlsxSheet.h"
#include "platform/Cp1252.h"
#include "sample/Bytes.h"
#include "sample/HourgridSample.h"
#include "sample/JournalSample.h"
#include "sample/Sample.h"
#include "sample/StockSample.h"
#include "support/OutputReaders.h"
#include "support/RecordingSheet.h"
#include "support/StatusAssertion.h"
#include "ui/app/ProgramInfo.h"
#include "ui/window/TapescopeDialog.h"

namespace ecr::test {
namespace {

// The message of a view that finds no program to start: the register's words, and what to do.
constexpr const char* kNoSpreadsheetProgram =
    "Couldn't start Excel and get Application object.\n"
    "Install a spreadsheet program that opens .xlsx workbooks, such as LibreOffice Calc, to "
    "view the report in it.";

namespace fs = std::filesystem;

bool Holds(const std::string& dump, const std::string& line) {
    return dump.find(line + "\n") != std::string::npos;
}

class SheetCommandsTest : public SampleWindowTest {
  protected:
    void Save(ui::ReportDialog& window, const std::string& path) {
        outputs_.files.Answer(path);
        Click(window, ButtonId(window.ProgramId(), OutputButton::ExportSheet));
    }
    void View(ui::ReportDialog& window) {
        Click(window, ButtonId(window.ProgramId(), OutputButton::ViewSheet));
    }
};

struct WorkbookCase {
    Program program;
    const char* filter;
    std::vector<const char*> lines;  // lines the workbook's dump holds
    const char* suggested;           // the name the dialog offers: the report's stem
};

TEST_F(SheetCommandsTest, SavedWorkbooksHoldTheReportsCells) {
    const WorkbookCase cases[] = {
        {Program::Hourgrid,
         "Group Report(*.xlsx)|*.xlsx|All file|*.*||",
         {"CELL A2 s GROUP BY TIME PERIOD REPORT format=General bold=0 bottom=none",
          "CELL A4 s PERIOD format=General bold=0 bottom=double",
          "CELL D4 s AMOUNT format=General bold=0 bottom=double",
          "CELL A5 s 07:00 - 07:59 format=General bold=0 bottom=none",
          "CELL C5 n 4 format=General bold=0 bottom=none",
          "CELL D5 n 89.7 format=0.00 bold=0 bottom=none",
          "CELL B8 s PÂTISSERIE format=General bold=0 bottom=none",
          "CELL B27 s NEWSPAPERS format=General bold=0 bottom=thin",
          "CELL D27 n 2.5 format=0.00 bold=0 bottom=thin",
          "CELL B415 s TOTAL format=General bold=0 bottom=none",
          "CELL D415 n 8127.84 format=0.00 bold=0 bottom=none", "WIDTH A 4.71094",
          "WIDTH B 20.7109"},
         "GR_TM001.xlsx"},
        {Program::Shelfcount,
         "Stock Report(*.xlsx)|*.xlsx|All file|*.*||",
         {"CELL A2 s PLU STOCK REPORT format=General bold=0 bottom=none",
          "CELL C4 s COUNT format=General bold=0 bottom=double",
          "CELL A5 s 1 format=General bold=0 bottom=none",
          "CELL B5 s COLA 0.33L format=General bold=0 bottom=none",
          "CELL C6 n 110.22 format=General bold=0 bottom=none", "WIDTH A 4.71094",
          "WIDTH B 20.7109"},
         "STOCK001.xlsx"},
        {Program::Tapescope,
         "PLU Report(*.xlsx)|*.xlsx|All file|*.*||",
         {"CELL A1 s ELECTRONIC JOURNAL REPORT format=General bold=0 bottom=none",
          "CELL B2 s  format=General bold=0 bottom=double",
          "CELL A3 n 1 format=General bold=0 bottom=none",
          "CELL B4 s 000001 WHITE BREAD                 €1.85 format=General bold=0 bottom=none",
          "CELL B20 s  TOTAL                            €10.76 format=General bold=1 bottom=none",
          "WIDTH A 4.71094", "WIDTH B 40.7109"},
         "ej_0001.xlsx"},
    };
    for (const WorkbookCase& c : cases) {
        SCOPED_TRACE(c.filter);
        auto window = Start(c.program);
        ASSERT_NE(window, nullptr);
        const std::string path = out_.File("report.xlsx");
        Save(*window, path);
        const std::string dump = DumpWorkbook(path);
        for (const char* line : c.lines) {
            EXPECT_TRUE(Holds(dump, line)) << line;
        }
        ASSERT_FALSE(outputs_.files.Requests().empty());
        const ScriptedSaveChooser::Request& asked = outputs_.files.Requests().back();
        EXPECT_EQ(asked.filter, c.filter);
        EXPECT_EQ(asked.defaultExtension, "xlsx");
        EXPECT_EQ(asked.suggestedName, c.suggested);
        EXPECT_EQ(asked.folder, QString::fromStdString(sample_.Path()));
        EXPECT_TRUE(outputs_.workbooks.opened.empty());
    }
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(SheetCommandsTest, ViewOpensAWorkbookInAFolderOfTheUsersOwn) {
    auto window = Start(Program::Shelfcount);
    ASSERT_NE(window, nullptr);
    View(*window);
    View(*window);
    ASSERT_EQ(outputs_.workbooks.opened.size(), 2u);
    const fs::path first = outputs_.workbooks.opened[0];
    const fs::path second = outputs_.workbooks.opened[1];
    EXPECT_EQ(first.filename(), "STOCK001.xlsx");
    EXPECT_EQ(second.filename(), "STOCK001 (2).xlsx");
    EXPECT_EQ(first.parent_path(), second.parent_path());
    EXPECT_EQ(first.parent_path().parent_path(), std::getenv("XDG_RUNTIME_DIR"));
    struct stat info {};
    ASSERT_EQ(::stat(first.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    for (const fs::path& viewed : {first, second}) {
        ASSERT_EQ(::stat(viewed.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0400u) << viewed << ": saving it asks for a new name";
    }

    Save(*window, out_.File("saved.xlsx"));
    EXPECT_EQ(DumpWorkbook(first), DumpWorkbook(out_.File("saved.xlsx")));
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(SheetCommandsTest, ViewWithoutASpreadsheetProgramSaysExcelCannotStartAndWhatToInstall) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    outputs_.workbooks.canStart = false;
    View(*window);
    EXPECT_EQ(messages_.texts, std::vector<std::string>{kNoSpreadsheetProgram});
    ASSERT_EQ(outputs_.workbooks.opened.size(), 1u);
    EXPECT_FALSE(fs::exists(outputs_.workbooks.opened[0])) << "the unopened workbook is removed";
    EXPECT_TRUE(outputs_.files.Requests().empty());
}

TEST_F(SheetCommandsTest, ViewOnADesktopWithoutAProgramForWorkbooksSaysExcelCannotStart) {
    const FakeDesktop desktop;
    desktop.AnswerWorkbookQuery("calc.desktop");  // a default left behind by a removed program
    desktop.InstallOpener();
    ui::DesktopWorkbookOpener workbooks;
    auto window = StartOnSample(
        Program::Shelfcount, sample_.Path(), 0, chooser_, messages_,
        ui::MakeOutputHooks({&outputs_.printers, &outputs_.files, &workbooks, &outputs_.view}));
    ASSERT_NE(window, nullptr);
    View(*window);
    EXPECT_EQ(messages_.texts, std::vector<std::string>{kNoSpreadsheetProgram});
}

TEST_F(SheetCommandsTest, AReportFileGoneSinceTheLoadSavesAndShowsNothing) {
    auto shelfcount = Start(Program::Shelfcount);
    ASSERT_NE(shelfcount, nullptr);
    fs::remove(sample_.Path() / "STOCK001.REP");
    Save(*shelfcount, out_.File("stock.xlsx"));
    View(*shelfcount);
    EXPECT_TRUE(messages_.texts.empty());
    shelfcount.reset();

    auto tapescope = Start(Program::Tapescope);
    ASSERT_NE(tapescope, nullptr);
    fs::remove(sample_.Path() / "ej_0001.rep");
    Save(*tapescope, out_.File("journal.xlsx"));
    View(*tapescope);
    EXPECT_EQ(messages_.texts, (std::vector<std::string>{"FILE OPEN ERROR", "FILE OPEN ERROR"}));

    EXPECT_TRUE(outputs_.files.Requests().empty()) << "no name is asked for a workbook not made";
    EXPECT_TRUE(outputs_.workbooks.opened.empty());
    EXPECT_TRUE(fs::is_empty(out_.Path()));
}

TEST_F(SheetCommandsTest, ACancelledOrFailedSaveLeavesAnExistingWorkbook) {
    auto window = Start(Program::Tapescope);
    ASSERT_NE(window, nullptr);
    const std::string path = out_.Write("journal.xlsx", "the workbook of last week");
    Click(*window, 1020);  // the dialog cancelled
    EXPECT_EQ(outputs_.files.Requests().size(), 1u);

    ::chmod(path.c_str(), 0444);  // a workbook its owner made read-only
    Save(*window, path);
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], path + ": the file is read-only");
    EXPECT_EQ(FileBytes(path), "the workbook of last week");
    EXPECT_EQ(std::distance(fs::directory_iterator(out_.Path()), fs::directory_iterator()), 1);
}

void AppendRecord(sample::Bytes& journal, std::string_view text, int typeMask) {
    sample::AppendText(journal, text, 40);
    journal.push_back(0);
    sample::AppendLe16(journal, typeMask);
    sample::AppendBytes(journal, {0, 0});
}

TEST_F(SheetCommandsTest, JournalCellsStayTextsAndFollowTheBoxesTickedNow) {
    sample::Bytes journal;
    AppendRecord(journal, "=SUM(A1:A9)", 0x0001);
    AppendRecord(journal,
                 "\x14TOTAL\x14   \xAC"
                 "5.00",
                 0x0001);
    AppendRecord(journal, "CLERK 2 IN", 0x2000);
    const std::string journalPath = out_.Write("ej_0002.rep", journal);
    chooser_.Answer(journalPath);
    ui::TapescopeDialog window({"/usr/bin/Tapescope", &chooser_, &messages_, outputs_.Hooks()});
    ASSERT_TRUE(window.Initialise());
    window.show();
    ASSERT_TRUE(WaitForLoad(window));

    const std::string all = out_.File("all.xlsx");
    Save(window, all);
    window.findChild<QCheckBox*>("1005")->click();  // type 0 no longer ticked
    ASSERT_TRUE(WaitForLoad(window));
    const std::string clerks = out_.File("clerks.xlsx");
    Save(window, clerks);

    EXPECT_EQ(DumpWorkbook(all),
              "CELL A1 s ELECTRONIC JOURNAL REPORT format=General bold=0 bottom=none\n"
              "CELL A2 s  format=General bold=0 bottom=double\n"
              "CELL B2 s  format=General bold=0 bottom=double\n"
              "CELL A3 n 1 format=General bold=0 bottom=none\n"
              "CELL B3 s =SUM(A1:A9) format=General bold=0 bottom=none\n"
              "CELL A4 n 2 format=General bold=0 bottom=none\n"
              "CELL B4 s  TOTAL    €5.00 format=General bold=1 bottom=none\n"
              "CELL A5 n 3 format=General bold=0 bottom=none\n"
              "CELL B5 s CLERK 2 IN format=General bold=0 bottom=none\n"
              "WIDTH A 4.71094\n"
              "WIDTH B 40.7109\n");
    const std::string clerksDump = DumpWorkbook(clerks);
    EXPECT_TRUE(Holds(clerksDump, "CELL B3 s CLERK 2 IN format=General bold=0 bottom=none"));
    EXPECT_EQ(clerksDump.find("CELL A4"), std::string::npos);
    EXPECT_TRUE(messages_.texts.empty());
}

// Every cell goes into both sheets.
class BothSheets final : public Sheet {
  public:
    BothSheets(Sheet& first, Sheet& second) : first_(first), second_(second) {}

    void SetText(int row, int column, std::string_view text) override {
        first_.SetText(row, column, text);
        second_.SetText(row, column, text);
    }
    void SetNumber(int row, int column, double value) override {
        first_.SetNumber(row, column, value);
        second_.SetNumber(row, column, value);
    }
    void SetNumberFormat(int row, int column, std::string_view format) override {
        first_.SetNumberFormat(row, column, format);
        second_.SetNumberFormat(row, column, format);
    }
    void SetBold(int row, int column) override {
        first_.SetBold(row, column);
        second_.SetBold(row, column);
    }
    void SetColumnWidth(int column, double width) override {
        first_.SetColumnWidth(column, width);
        second_.SetColumnWidth(column, width);
    }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override {
        first_.SetBottomBorder(row, firstColumn, columnCount, lineStyle, weight);
        second_.SetBottomBorder(row, firstColumn, columnCount, lineStyle, weight);
    }
    void StartWorksheet(std::string_view name) override {
        first_.StartWorksheet(name);
        second_.StartWorksheet(name);
    }
    void AddColumnChart(const SheetColumnChart& chart) override {
        first_.AddColumnChart(chart);
        second_.AddColumnChart(chart);
    }

  private:
    Sheet& first_;
    Sheet& second_;
};

// Names and journal lines a shop could program that look like the workbook format's escapes
// "_xHHHH_", each short enough for a group's 12 characters.
const std::string kEscapeLikeTexts[] = {
    "_x0041_ CASH", "_X0041_",   "_x004a_", "_x005F_",      "CASH\rCARD",
    "\r_x000D_",    "__x0041__", "_x004_",  "CAF\xC9 \x80",
};

// Gives every record of a program file one of the texts as its name, NUL-padded to `width`.
void RenameRecords(const fs::path& file, std::size_t recordSize, std::size_t offset,
                   std::size_t width) {
    std::string bytes = FileBytes(file);
    const std::size_t texts = std::size(kEscapeLikeTexts);
    for (std::size_t record = 0; (record + 1) * recordSize <= bytes.size(); ++record) {
        std::string name = kEscapeLikeTexts[record % texts];
        name.resize(width, '\0');
        bytes.replace(record * recordSize + offset, width, name);
    }
    sample::WriteFile(file, bytes);
}

std::string CellReference(int row, int column) {
    return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
}

TEST_F(SheetCommandsTest, EveryTextCellReadsBackAsTheFillWroteIt) {
    RenameRecords(sample_.Path() / "group.pgm", sample::kSampleGroupRecordSize, 0, 12);
    RenameRecords(sample_.Path() / "plu.pgm", sample::kSamplePluRecordSize, 9, 20);
    sample::Bytes journal;
    for (const std::string& text : kEscapeLikeTexts) {
        sample::AppendJournalRecord(journal, text, 0x0001);
    }
    sample::WriteFile(sample_.Path() / "ej_0001.rep", journal);

    for (const Program program : {Program::Hourgrid, Program::Shelfcount, Program::Tapescope}) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        auto window = Start(program);
        ASSERT_NE(window, nullptr);
        XlsxSheet workbook;
        RecordingSheet written;
        BothSheets both(workbook, written);
        ASSERT_TRUE(window->CurrentReport().FillSheet(both, window->Messages(), {}));
        const std::string path = out_.File("texts.xlsx");
        ASSERT_TRUE(test::Succeeded(workbook.SaveAs(path)));

        std::map<std::string, std::string> expected;  // an empty text leaves no cell
        for (const auto& [at, cell] : written.cells) {
            const auto* text = std::get_if<std::string>(&cell);
            if (text != nullptr && !text->empty()) {
                expected[CellReference(at.first, at.second)] = Cp1252ToUtf8(*text);
            }
        }
        const std::map<std::string, std::string> read = WorkbookTexts(path);
        EXPECT_EQ(read.size(), expected.size()) << "text cells";
        for (const auto& [reference, text] : expected) {
            const auto cell = read.find(reference);
            EXPECT_EQ(cell == read.end() ? "(no text)" : cell->second, text) << reference;
        }
        for (const std::string& text : kEscapeLikeTexts) {
            EXPECT_TRUE(
                std::any_of(expected.begin(), expected.end(),
                            [&](const auto& cell) { return cell.second == Cp1252ToUtf8(text); }))
                << "no cell holds " << text;
        }
    }
}

}  // namespace
}  // namespace ecr::test
