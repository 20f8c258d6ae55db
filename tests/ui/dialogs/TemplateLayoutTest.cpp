// The templates on screen: sizes and places in dialog units of the template's font, each control
// under its id, the template texts the caption tables leave alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "UiTestSupport.h"
#include "ui/app/BuildDate.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/FileFilter.h"
#include "ui/dialogs/Templates.h"

namespace ecr::test {
namespace {

class TemplateLayoutTest : public ::testing::Test {
  protected:
    TemplateLayoutTest() { EnsureApplication(); }
};

TEST_F(TemplateLayoutTest, EveryControlSitsAtItsTemplatePlaceUnderItsId) {
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        for (const ui::DialogTemplate* dialogTemplate :
             {&ui::ReportTemplate(program), &ui::AboutTemplate(program),
              &ui::FileAssociateTemplate(program), &ui::SettingsTemplate(program)}) {
            ui::TemplateDialog dialog(*dialogTemplate, nullptr);
            const ui::DialogUnits& units = dialog.Units();
            EXPECT_EQ(dialog.size(), units.Size(dialogTemplate->width, dialogTemplate->height));
            for (const ui::ControlSpec& spec : dialogTemplate->controls) {
                if (spec.id == ui::kNoId) {
                    continue;
                }
                const QWidget* control = dialog.Control(spec.id);
                ASSERT_NE(control, nullptr) << dialogTemplate->title << " " << spec.id;
                EXPECT_EQ(control->geometry(), units.Rect(spec.x, spec.y, spec.width, spec.height))
                    << dialogTemplate->title << " " << spec.id;
            }
        }
    }
}

TEST_F(TemplateLayoutTest, DialogUnitsAreQuartersAndEighthsOfTheFont) {
    const ui::DialogTemplate& window = ui::ReportTemplate(Program::Tapescope);
    ui::TemplateDialog dialog(window, nullptr);
    const ui::DialogUnits& units = dialog.Units();
    EXPECT_EQ(units.X(4), units.BaseWidth());
    EXPECT_EQ(units.Y(8), units.BaseHeight());
    EXPECT_EQ(units.X(390), (390 * units.BaseWidth() + 2) / 4);
    EXPECT_EQ(QFontInfo(dialog.font()).family(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(dialog.font()).fixedPitch());
}

TEST_F(TemplateLayoutTest, TemplatesCarryTheirDefaultsAndStyles) {
    ui::TemplateDialog journal(ui::ReportTemplate(Program::Tapescope), nullptr);
    EXPECT_EQ(journal.ControlText(1005), "CASH");
    EXPECT_EQ(journal.ControlText(1018), "CLERK INTERRUPT");
    EXPECT_EQ(journal.Control(1018)->geometry().top(), journal.Units().Y(36 + 12 * 13));

    ui::TemplateDialog hourgrid(ui::ReportTemplate(Program::Hourgrid), nullptr);
    EXPECT_TRUE(hourgrid.ControlAs<QPushButton>(1)->isDefault());
    EXPECT_EQ(hourgrid.ControlText(3), "");
    ui::TemplateDialog shelfcount(ui::ReportTemplate(Program::Shelfcount), nullptr);
    EXPECT_EQ(shelfcount.ControlText(3), "File Associate");

    ui::TemplateDialog associate(ui::FileAssociateTemplate(Program::Hourgrid), nullptr);
    // The path fields are read and selected, never typed into; Tab passes them by.
    for (const int edit : {1001, 1005, 1007, 1009}) {
        const auto* field = associate.ControlAs<QLineEdit>(edit);
        EXPECT_TRUE(field->isEnabled()) << edit;
        EXPECT_TRUE(field->isReadOnly()) << edit;
        EXPECT_EQ(field->focusPolicy(), Qt::ClickFocus) << edit;
    }
    EXPECT_EQ(associate.ControlText(1012), "Time Period PGM File");
    EXPECT_EQ(associate.ControlText(1013), "Group File");

    ui::AboutDialog about(Program::Shelfcount, nullptr);
    EXPECT_EQ(about.windowTitle(), "About Shelfcount");
    EXPECT_EQ(about.Control(1077)->geometry().top(), about.Units().Y(26));
    EXPECT_TRUE(about.ControlAs<QLabel>(1077)->alignment() & Qt::AlignRight);
    EXPECT_EQ(about.ControlText(1077), ui::AboutDialog::BuildLine());
}

TEST(BuildDateTest, DayIsBlankPaddedInTwoCharacters) {
    EXPECT_EQ(ui::BlankPaddedDate("Mar 05 2010"), "Mar  5 2010");
    EXPECT_EQ(ui::BlankPaddedDate("Dec 18 2026"), "Dec 18 2026");
    EXPECT_EQ(ui::BlankPaddedDate("Oct 10 2010"), "Oct 10 2010");
    const std::string date = ui::BuildDate();
    ASSERT_EQ(date.size(), 11u);
    EXPECT_NE(date[4], '0');
    EXPECT_EQ(ui::AboutDialog::BuildLine(), QString::fromStdString("BUILD AT " + date));
}

TEST(FileFilterTest, WindowsFiltersBecomeQtFilters) {
    struct Case {
        const char* windows;
        const char* qt;
    };
    const Case cases[] = {
        {"Time Period PGM File|time_per.pgm|All file|*.*||",
         "Time Period PGM File (time_per.pgm);;All file (*)"},
        {"EJ Report(ej_*.rep)|ej_*.*|All Report(*.re?, *.frt)|*.re?; *.frt|All file|*.*||",
         "EJ Report(ej_*.rep) (ej_*.*);;All Report(*.re?, *.frt) (*.re? *.frt);;All file (*)"},
        {"File Table|file_tab.pgm; filetab.dat|All file|*.*||",
         "File Table (file_tab.pgm filetab.dat);;All file (*)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::QtFileFilter(QString::fromUtf8(c.windows)), QString::fromUtf8(c.qt))
            << c.windows;
    }
}

}  // namespace
}  // namespace ecr::test
