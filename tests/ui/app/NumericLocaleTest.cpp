// The windows on a desktop whose numbers have a decimal comma: the programs' application object
// keeps the C library's numbers in the C locale, and the workbook, the text export and the
// printed pages hold the same bytes as under the C locale even where the process's locale is
// the desktop's.
#include <gtest/gtest.h>
#include <langinfo.h>

#include <cstdio>
#include <cstdlib>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "support/CommaDecimalLocale.h"
#include "support/FirstDifference.h"
#include "support/OutputReaders.h"
#include "ui/app/ProgramApplication.h"
#include "ui/app/ProgramInfo.h"

namespace ecr::test {
namespace {

// Makes Hourgrid's application object as the program does, writes a number and the character set
// as the C library then has them to standard error, and ends the process.
[[noreturn]] void StartHourgridAndTell() {
    int argc = 1;
    char name[] = "Hourgrid";
    char* argv[] = {name, nullptr};
    const ui::ProgramApplication application(Program::Hourgrid, argc, argv);
    std::fprintf(stderr, "%.1f %s\n", 89.7, nl_langinfo(CODESET));
    std::exit(0);
}

// The application object is made in a process of its own, as a program starts: the death test
// runs this test again alone in a new process.
TEST(ProgramApplicationDeathTest, KeepsNumbersInTheCLocaleAndTheDesktopsCharacterSet) {
    const GeneratedLocale& german = CommaDecimalLocale();
    if (!german.Ready()) {
        GTEST_SKIP() << german.failure;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ScopedEnv path("LOCPATH", german.folder.c_str());
    const ScopedEnv desktop("LC_ALL", german.name.c_str());
    EXPECT_EXIT(StartHourgridAndTell(), ::testing::ExitedWithCode(0), "89\\.7 UTF-8");
}

// What a window's output commands wrote: the worksheet's parts, the text export, the pages' words.
struct Outputs {
    std::string sheet;
    std::string sharedStrings;
    std::string text;
    std::string pages;
};

class NumericLocaleTest : public SampleWindowTest {
  protected:
    Outputs WriteOutputs(ui::ReportDialog& window, const std::string& stem) {
        const Program program = window.ProgramId();
        Outputs outputs;
        const std::string pdf = out_.File(stem + ".pdf");
        outputs_.printers.Answer(pdf);
        Click(window, ButtonId(program, OutputButton::Print));
        outputs.pages = PdfText(pdf);
        if (program == Program::Keytrail) {
            return outputs;  // it only prints
        }
        const std::string text = out_.File(stem + ".txt");
        outputs_.files.Answer(text);
        Click(window, ButtonId(program, OutputButton::ExportText));
        outputs.text = FileBytes(text);
        const std::string workbook = out_.File(stem + ".xlsx");
        outputs_.files.Answer(workbook);
        Click(window, ButtonId(program, OutputButton::ExportSheet));
        outputs.sheet = WorkbookPart(workbook, "xl/worksheets/sheet1.xml");
        outputs.sharedStrings = WorkbookPart(workbook, "xl/sharedStrings.xml");
        return outputs;
    }
};

TEST_F(NumericLocaleTest, OutputsAreTheSameAsUnderTheCLocale) {
    const GeneratedLocale& german = CommaDecimalLocale();
    if (!german.Ready()) {
        GTEST_SKIP() << german.failure;
    }
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        auto window = Start(program);
        ASSERT_NE(window, nullptr);
        const Outputs plain = WriteOutputs(*window, "plain");
        Outputs comma;
        {
            const ProcessLocale desktop(german);
            ASSERT_TRUE(ProcessLocale::WritesDecimalComma());
            comma = WriteOutputs(*window, "comma");
        }
        EXPECT_FALSE(plain.pages.empty());
        EXPECT_EQ(FirstDifference(comma.pages, plain.pages), "");
        if (program != Program::Keytrail) {
            EXPECT_FALSE(plain.sheet.empty());
            EXPECT_EQ(FirstDifference(comma.sheet, plain.sheet), "");
            EXPECT_EQ(FirstDifference(comma.sharedStrings, plain.sharedStrings), "");
            EXPECT_FALSE(plain.text.empty());
            EXPECT_EQ(FirstDifference(comma.text, plain.text), "");
        }
        EXPECT_TRUE(messages_.texts.empty());
    }
}

}  // namespace
}  // namespace ecr::test
