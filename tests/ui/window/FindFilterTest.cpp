// The find bar's count, its steps forwards and backwards, and its switch "only matching lines":
// the lines it keeps keep their numbers and are what Ctrl+C, print and the text export take.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QWidget>

#include "FindBarOnList.h"
#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "platform/Cp1252.h"
#include "support/OutputReaders.h"
#include "ui/app/ProgramInfo.h"
#include "ui/commands/OutputLines.h"
#include "ui/window/FindBar.h"
#include "ui/window/ListComforts.h"
#include "ui/window/ListCopy.h"
#include "ui/window/QtText.h"

namespace ecr::test {
namespace {

TEST(FindBarCountTest, EnterAndShiftEnterStepThroughTheMatchesAndTheBarCountsThem) {
    FindBarOnList bar(ui::ReportListCtrl::Style::Plain,
                      {"CASH SALE", "CAF\xC9 CR\xC8ME", "NO SALE", "caf\xE9 au lait", "CLERK 2"});
    bar.List().setCurrentIndex(bar.List().Model().index(0, 0));
    struct Step {
        const char* text;  // typed before the key, or null to keep the field's
        int key;           // 0: none
        bool shift;
        int current;
        const char* count;
    };
    for (const Step& step : {
             Step{"cafe", 0, false, 0, "2 found"},  // the current line holds none
             Step{nullptr, Qt::Key_Return, false, 1, "1 of 2"},
             Step{nullptr, Qt::Key_Enter, false, 3, "2 of 2"},
             Step{nullptr, Qt::Key_Return, false, 1, "1 of 2"},  // round to the first
             Step{nullptr, Qt::Key_Return, true, 3, "2 of 2"},   // Shift: round to the last
             Step{nullptr, Qt::Key_Return, true, 1, "1 of 2"},
             Step{"CR\xC3\x88ME", 0, false, 1, "1 of 1"},       // an accent typed
             Step{nullptr, Qt::Key_Return, true, 1, "1 of 1"},  // the one match is the current
             Step{"sale", 0, false, 1, "2 found"}, Step{nullptr, Qt::Key_Return, true, 0, "1 of 2"},
             Step{"sales", 0, false, 0, "0 found"},
             Step{nullptr, Qt::Key_Return, false, 0, "0 found"},  // the selection stays
             Step{"", 0, false, 0, ""},                           // an empty field counts none
         }) {
        SCOPED_TRACE(std::string(step.text ? step.text : "") + " " + std::to_string(step.key));
        if (step.text) {
            bar.Find().setText(QString::fromUtf8(step.text));
        }
        if (step.key) {
            Press(bar.Find(), step.key, step.shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
        EXPECT_EQ(bar.Current(), step.current);
        EXPECT_EQ(bar.Find().CountText().toStdString(), step.count);
    }
}

TEST(FindBarFilterTest, OnlyMatchingLinesKeepTheirNumbersAndAreWhatIsCopiedPrintedAndExported) {
    struct Case {
        ui::ReportListCtrl::Style style;
        std::vector<const char*> lines;
        const char* text;
        std::vector<std::string> numbers;  // of the lines shown, numbered lists
        std::vector<std::string> shown;
        std::string copied;
    };
    const Case cases[] = {
        {ui::ReportListCtrl::Style::Numbered,
         {"CASH", "CAF\xC9 1", "NO SALE", "cafe 2", "CLERK 2"},
         "Café",
         {"2", "4"},
         {"CAFÉ 1", "cafe 2"},
         "2\tCAFÉ 1\n4\tcafe 2\n"},
        {ui::ReportListCtrl::Style::Plain,
         {"DATE 05/03/2010", "BUTTER     2.00", "MILK       1.00", "butter     0.50"},
         "BUTTER",
         {},
         {"BUTTER     2.00", "butter     0.50"},
         "BUTTER     2.00\nbutter     0.50\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FindBarOnList bar(c.style, c.lines);
        const int all = bar.List().Model().rowCount();
        const int textColumn = c.numbers.empty() ? 0 : 1;
        bar.Find().setText(QString::fromUtf8(c.text));
        Press(bar.Find(), Qt::Key_Return);  // the first match current
        const std::string current = bar.Shown(textColumn)[bar.Current()];

        bar.Find().SetOnlyMatching(true);
        EXPECT_EQ(bar.Shown(textColumn), c.shown);
        if (!c.numbers.empty()) {
            EXPECT_EQ(bar.Shown(0), c.numbers) << "the numbers of the full list";
        }
        EXPECT_EQ(bar.Shown(textColumn)[bar.Current()], current) << "the current line stays";
        EXPECT_EQ(bar.Find().CountText().toStdString(), "1 of " + std::to_string(c.shown.size()));
        EXPECT_EQ(bar.Find().OutputNote(),
                  "Ctrl+C, print and the text export take the lines shown");

        bar.List().selectAll();
        EXPECT_EQ(ui::SelectedLinesText(bar.List()).toStdString(), c.copied);
        const ui::OutputLines output(bar.List().Model(), false);
        ASSERT_EQ(output.Lines().Count(), c.shown.size()) << "print and text export";
        for (std::size_t row = 0; row < c.shown.size(); ++row) {
            EXPECT_EQ(ui::FromCp1252(output.Lines().Text(row, textColumn)).toStdString(),
                      c.shown[row]);
        }

        Press(bar.Find(), Qt::Key_Escape);
        EXPECT_EQ(bar.List().Model().rowCount(), all) << "a closed bar shows every line";
        EXPECT_EQ(bar.Find().OutputNote(), std::nullopt);
        EXPECT_EQ(bar.Shown(textColumn)[bar.Current()], current);
        bar.Find().Open();
        EXPECT_EQ(bar.List().Model().rowCount(), c.shown.size()) << "the switch stays on";
        bar.Find().SetOnlyMatching(false);
        EXPECT_EQ(bar.List().Model().rowCount(), all);
        EXPECT_EQ(bar.Find().CountText().toStdString(), "1 of " + std::to_string(c.shown.size()));
        EXPECT_EQ(bar.Find().OutputNote(), std::nullopt);
    }
}

TEST(FindBarFilterTest, ALoadFiltersItsLinesAgain) {
    FindBarOnList bar(ui::ReportListCtrl::Style::Plain, {"BREAD", "MILK"});
    bar.Find().setText("milk");
    bar.Find().SetOnlyMatching(true);
    EXPECT_EQ(bar.Shown(0), std::vector<std::string>{"MILK"});
    bar.List().Model().Load([](LineStore& lines) {
        lines.Clear();
        for (const char* text : {"MILK 1", "BREAD", "MILK 2"}) {
            lines.AppendLine(text);
        }
    });
    EXPECT_EQ(bar.Shown(0), (std::vector<std::string>{"MILK 1", "MILK 2"}));
    EXPECT_EQ(bar.Find().CountText().toStdString(), "2 found");
    EXPECT_TRUE(bar.Find().OutputNote());
}

// In every window of the suite, on the sample: the switch ticked with the mouse shows the lines
// that hold the text, and the list, the printed pages and the text file all hold just those.
class EveryWindowFilters : public SampleWindowTest,
                           public ::testing::WithParamInterface<Program> {};

TEST_P(EveryWindowFilters, ShowsCopiesPrintsAndExportsOnlyMatchingLines) {
    const Program program = GetParam();
    const char* text = program == Program::Hourgrid     ? "total"
                       : program == Program::Shelfcount ? "butter"
                       : program == Program::Tapescope  ? "total"
                                                        : "mode";
    auto window = Start(program);
    ASSERT_NE(window, nullptr);
    const int column = window->List().IsNumbered() ? 1 : 0;
    std::vector<QString> holding;
    for (const QString& line : ListTexts(*window, column)) {
        if (line.contains(QLatin1String(text), Qt::CaseInsensitive)) {
            holding.push_back(line);
        }
    }
    const auto all = ListTexts(*window, column).size();
    ASSERT_GT(holding.size(), 1u);
    ASSERT_LT(holding.size(), all);

    window->List().setFocus();
    Press(window->List(), Qt::Key_F, Qt::ControlModifier);
    auto* find = window->findChild<ui::FindBar*>();
    ASSERT_NE(find, nullptr);
    find->setText(QString::fromLatin1(text));
    Press(*find, Qt::Key_Return);
    EXPECT_EQ(find->CountText().toStdString(), "1 of " + std::to_string(holding.size()));
    auto* onlyMatching = find->findChild<QCheckBox*>();
    ASSERT_NE(onlyMatching, nullptr);
    EXPECT_EQ(onlyMatching->text(), "&only matching lines");
    onlyMatching->click();
    EXPECT_EQ(ListTexts(*window, column), holding);
    EXPECT_TRUE(find->OutputNote());

    const std::string pdf = out_.File("shown.pdf");
    outputs_.printers.Answer(pdf);
    Click(*window, ButtonId(program, OutputButton::Print));
    EXPECT_EQ(PdfPageCount(pdf), static_cast<int>((holding.size() + 54) / 55));
    // The pages' text as pdftotext lays it out, its blanks taken as one.
    const QString pages = QString::fromStdString(PdfText(pdf)).simplified();
    for (const QString& line : holding) {
        EXPECT_TRUE(pages.contains(line.simplified())) << line.toStdString();
    }

    if (program == Program::Keytrail) {
        return;  // it has no text export
    }
    const std::string file = out_.File("shown.txt");
    outputs_.files.Answer(file);
    Click(*window, ButtonId(program, OutputButton::ExportText));
    std::string expected;
    for (const QString& line : holding) {
        expected += ui::ToCp1252(line) + "\r\n";
    }
    EXPECT_EQ(FileBytes(file), expected);
}

INSTANTIATE_TEST_SUITE_P(, EveryWindowFilters,
                         ::testing::Values(Program::Hourgrid, Program::Shelfcount,
                                           Program::Tapescope, Program::Keytrail),
                         [](const auto& info) { return std::string(ProgramName(info.param)); });

}  // namespace
}  // namespace ecr::test
