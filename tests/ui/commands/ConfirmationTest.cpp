// What a save, an export or a print confirms on the window's status line, without a click, in
// the window's language; the print of an empty list, or where the system has no printer; and why
// the window came to the front.
#include <gtest/gtest.h>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "platform/Utf8Path.h"
#include "ui/window/StatusLine.h"

namespace ecr::test {
namespace {

class ConfirmationTest : public SampleWindowTest {
  protected:
    static const ui::StatusLine* Status(const ui::ReportDialog& window) {
        return window.findChild<ui::StatusLine*>();
    }
    // The status line's text while it shows, else nothing.
    static QString Shown(const ui::ReportDialog& window) {
        const ui::StatusLine* status = Status(window);
        return status != nullptr && status->isVisible() ? status->text() : QString();
    }
};

TEST_F(ConfirmationTest, EverySaveExportAndPrintSaysWhatItWrote) {
    struct Case {
        const char* name;
        Program program;
        int languageIndex;
        OutputButton button;
        const char* file;    // answered in the save or print dialog
        const char* prefix;  // the confirmation before the file
    };
    const Case cases[] = {
        {"Hourgrid text", Program::Hourgrid, 0, OutputButton::ExportText, "hour.txt", "Saved: "},
        {"Hourgrid workbook in Danish", Program::Hourgrid, 9, OutputButton::ExportSheet,
         "hour.xlsx", "Gemt: "},
        {"Shelfcount print to a file", Program::Shelfcount, 0, OutputButton::Print, "stock.pdf",
         "Saved: "},
        {"Tapescope workbook in German", Program::Tapescope, 8, OutputButton::ExportSheet,
         "journal.xlsx", "Gespeichert: "},
        {"Keytrail print to a file", Program::Keytrail, 0, OutputButton::Print, "keys.pdf",
         "Saved: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window), "") << "nothing before a command";
        const std::string path = out_.File(c.file);
        if (c.button == OutputButton::Print) {
            outputs_.printers.Answer(path);
        } else {
            outputs_.files.Answer(path);
        }
        Click(*window, ButtonId(c.program, c.button));
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(Shown(*window), QString::fromUtf8(c.prefix) + QString::fromStdString(path));
        // Over the foot of the list.
        EXPECT_EQ(Status(*window)->geometry().bottom(), window->List().geometry().bottom());
        EXPECT_TRUE(messages_.texts.empty());
    }
}

TEST_F(ConfirmationTest, AWindowBroughtToTheFrontByAnotherProgramsStartSaysWhy) {
    struct Case {
        int languageIndex;
        const char* asker;
        const char* shown;
    };
    const Case cases[] = {
        {0, "Shelfcount",
         "Shelfcount was started: the suite shows one program at a time; close this one first."},
        {8, "Tapescope",
         "Tapescope wurde gestartet: die Programme zeigen sich nur einzeln; schließen Sie zuerst "
         "dieses."},
        {0, "Keytrail", "The suite shows one program at a time: this one is open."},
        {9, "", "Programmerne vises ét ad gangen: dette er åbent."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto window = Start(Program::Keytrail, c.languageIndex);  // the narrowest window
        ASSERT_NE(window, nullptr);
        window->ShowOtherProgramAsked(c.asker);
        EXPECT_EQ(Shown(*window), QString::fromUtf8(c.shown));
        const ui::StatusLine& status = *Status(*window);
        // The text whole inside the line, on as many lines as the line wraps it to.
        const QRect room = status.contentsRect().marginsRemoved(
            QMargins(status.margin(), status.margin(), status.margin(), status.margin()));
        const QRect needed = status.fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 10 * room.height()), status.wordWrap() ? Qt::TextWordWrap : 0,
            status.text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        EXPECT_EQ(status.geometry().bottom(), window->List().geometry().bottom());
    }
}

TEST_F(ConfirmationTest, ViewOnExcelSaysWhichWorkbookOpens) {
    auto window = Start(Program::Shelfcount);
    ASSERT_NE(window, nullptr);
    Click(*window, ButtonId(Program::Shelfcount, OutputButton::ViewSheet));
    ASSERT_EQ(outputs_.workbooks.opened.size(), 1u);
    const QString name =
        QString::fromStdString(Utf8FromPath(PathFromUtf8(outputs_.workbooks.opened[0]).filename()));
    EXPECT_EQ(Shown(*window), "Opening " + name);
}

TEST_F(ConfirmationTest, ACancelledOrFailedCommandConfirmsNothing) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    Click(*window, ButtonId(Program::Hourgrid, OutputButton::ExportText));  // cancelled
    outputs_.printers.Answer("");
    Click(*window, ButtonId(Program::Hourgrid, OutputButton::Print));
    outputs_.files.Answer(out_.File("missing/hour.txt"));
    Click(*window, ButtonId(Program::Hourgrid, OutputButton::ExportText));
    EXPECT_EQ(messages_.texts, std::vector<std::string>{"FILE OPEN ERROR"});
    EXPECT_EQ(Shown(*window), "");
}

TEST_F(ConfirmationTest, AnEmptyListHasNothingToPrintAndOpensNoPrintDialog) {
    auto window = Start(Program::Tapescope, 11);
    ASSERT_NE(window, nullptr);
    window->List().Model().Clear();
    Click(*window, ButtonId(Program::Tapescope, OutputButton::Print));
    EXPECT_EQ(outputs_.printers.Shown(), 0);
    EXPECT_EQ(Shown(*window), "Ei tulostettavaa: luettelo on tyhjä.");
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(ConfirmationTest, WithoutAPrinterPrintSaysSoAndOpensNoPrintDialog) {
    struct Case {
        Program program;
        int languageIndex;
        const char* shown;
    };
    for (const Case& c : {Case{Program::Keytrail, 0, "No printer is installed."},
                          Case{Program::Shelfcount, 8, "Es ist kein Drucker installiert."}}) {
        SCOPED_TRACE(std::string(ProgramName(c.program)));
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        outputs_.printers.RemovePrinters();
        Click(*window, ButtonId(c.program, OutputButton::Print));
        EXPECT_EQ(outputs_.printers.Shown(), 0);
        EXPECT_EQ(Shown(*window), QString::fromUtf8(c.shown));
        EXPECT_TRUE(messages_.texts.empty());
    }
}

}  // namespace
}  // namespace ecr::test
