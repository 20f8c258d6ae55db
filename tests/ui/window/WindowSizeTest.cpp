// The windows on screens of any size: controls that follow the window's edges, the smallest and
// the starting size, and the placement each program remembers in its profile.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <fstream>

#include "CommandLineWindowTest.h"
#include "UiTestSupport.h"
#include "ui/dialogs/ControlAnchors.h"
#include "ui/dialogs/Templates.h"
#include "ui/window/FindBar.h"
#include "ui/window/KeytrailDialog.h"
#include "ui/window/WindowPlacement.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

using ui::Anchor;

const ui::DialogTemplate* const kAllTemplates[] = {
    &ui::ReportTemplate(Program::Hourgrid),        &ui::ReportTemplate(Program::Shelfcount),
    &ui::ReportTemplate(Program::Tapescope),       &ui::ReportTemplate(Program::Keytrail),
    &ui::FileAssociateTemplate(Program::Hourgrid), &ui::FileAssociateTemplate(Program::Shelfcount),
    &ui::SettingsTemplate(Program::Hourgrid),      &ui::AboutTemplate(Program::Hourgrid),
};

class WindowSizeTest : public ::testing::Test {
  protected:
    WindowSizeTest() { EnsureApplication(); }
};

TEST_F(WindowSizeTest, ControlsKeepTheirPlaceAgainstTheNearestEdgeAndListsGrow) {
    struct Case {
        const char* name;
        Program program;
        int id;
        Anchor horizontal;
        Anchor vertical;
    };
    const Case cases[] = {
        {"Hourgrid list", Program::Hourgrid, 1000, Anchor::Stretch, Anchor::Stretch},
        {"Hourgrid CLOSE", Program::Hourgrid, 1, Anchor::End, Anchor::Start},
        {"Hourgrid PRINT", Program::Hourgrid, 1003, Anchor::End, Anchor::Start},
        {"Hourgrid SETTING", Program::Hourgrid, 1006, Anchor::Start, Anchor::Start},
        {"Hourgrid Export to Excel", Program::Hourgrid, 4, Anchor::Start, Anchor::Start},
        {"Shelfcount File Associate", Program::Shelfcount, 3, Anchor::Start, Anchor::Start},
        {"Tapescope list", Program::Tapescope, 1000, Anchor::Stretch, Anchor::Stretch},
        {"Tapescope CHECK ALL", Program::Tapescope, 1021, Anchor::End, Anchor::Start},
        // The last box sits low, but inside the frame, which it follows.
        {"Tapescope CLERK INTERRUPT", Program::Tapescope, 1018, Anchor::End, Anchor::Start},
        {"Tapescope View on Excel", Program::Tapescope, 1019, Anchor::End, Anchor::End},
        {"Tapescope EXIT", Program::Tapescope, 2, Anchor::End, Anchor::End},
        {"Keytrail list", Program::Keytrail, 1000, Anchor::Stretch, Anchor::Stretch},
        {"Keytrail PRINT", Program::Keytrail, 4, Anchor::Start, Anchor::End},
        {"Keytrail EXIT", Program::Keytrail, 2, Anchor::End, Anchor::End},
    };
    const QSize growth(120, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TemplateDialog window(ui::ReportTemplate(c.program), nullptr);
        window.show();
        const QRect before = window.Control(c.id)->geometry();
        window.resize(window.TemplateSize() + growth);
        const QRect after = window.Control(c.id)->geometry();
        const auto expect = [](Anchor anchor, int beforeStart, int beforeLength, int afterStart,
                               int afterLength, int grown) {
            EXPECT_EQ(afterStart, beforeStart + (anchor == Anchor::End ? grown : 0));
            EXPECT_EQ(afterLength, beforeLength + (anchor == Anchor::Stretch ? grown : 0));
        };
        expect(c.horizontal, before.left(), before.width(), after.left(), after.width(),
               growth.width());
        expect(c.vertical, before.top(), before.height(), after.top(), after.height(),
               growth.height());
    }
}

TEST_F(WindowSizeTest, FileAssociateWidensItsPathFieldsAndTheSmallBoxesKeepTheirSize) {
    ui::TemplateDialog associate(ui::FileAssociateTemplate(Program::Hourgrid), nullptr);
    associate.show();
    EXPECT_LT(associate.minimumWidth(), associate.TemplateSize().width());
    EXPECT_EQ(associate.maximumHeight(), associate.TemplateSize().height());
    const QRect edit = associate.Control(1001)->geometry();
    const QRect browse = associate.Control(1002)->geometry();
    associate.resize(associate.TemplateSize() + QSize(200, 0));
    EXPECT_EQ(associate.Control(1001)->width(), edit.width() + 200);
    EXPECT_EQ(associate.Control(1002)->geometry(), browse.translated(200, 0));

    for (const ui::DialogTemplate* fixed :
         {&ui::SettingsTemplate(Program::Shelfcount), &ui::AboutTemplate(Program::Tapescope)}) {
        ui::TemplateDialog dialog(*fixed, nullptr);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << fixed->title;
        EXPECT_EQ(dialog.size(), dialog.TemplateSize()) << fixed->title;
    }
}

TEST_F(WindowSizeTest, AtTheSmallestSizeNoTwoControlsMeetAndTheListsKeepAQuarter) {
    for (const ui::DialogTemplate* dialogTemplate : kAllTemplates) {
        SCOPED_TRACE(dialogTemplate->title);
        ui::TemplateDialog dialog(*dialogTemplate, nullptr);
        dialog.show();
        dialog.resize(1, 1);
        ASSERT_EQ(dialog.size(), dialog.minimumSize());
        const std::vector<ui::Anchors> anchors = ui::AnchorsOf(*dialogTemplate);
        const std::vector<ui::ControlSpec>& controls = dialogTemplate->controls;
        for (std::size_t a = 0; a < controls.size(); ++a) {
            const QWidget* first = dialog.Control(controls[a].id);
            if (first == nullptr) {
                continue;
            }
            EXPECT_TRUE(dialog.rect().contains(first->geometry())) << controls[a].id;
            if (anchors[a].horizontal == Anchor::Stretch) {
                EXPECT_GE(4 * first->width(), dialog.Units().X(controls[a].width) - 4);
            }
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                const QWidget* second = dialog.Control(controls[b].id);
                const QRect templateFirst = dialog.Units().Rect(
                    controls[a].x, controls[a].y, controls[a].width, controls[a].height);
                const QRect templateSecond = dialog.Units().Rect(
                    controls[b].x, controls[b].y, controls[b].width, controls[b].height);
                if (second != nullptr && !templateFirst.intersects(templateSecond)) {
                    EXPECT_FALSE(first->geometry().intersects(second->geometry()))
                        << controls[a].id << " and " << controls[b].id;
                }
            }
        }
    }
    ui::TemplateDialog hourgrid(ui::ReportTemplate(Program::Hourgrid), nullptr);
    EXPECT_LT(hourgrid.minimumHeight(), hourgrid.TemplateSize().height() / 2);
}

TEST_F(WindowSizeTest, AtTheSmallestSizeEveryReportListKeepsHalfItsWidthForItsLines) {
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        ui::TemplateDialog dialog(ui::ReportTemplate(program), nullptr);
        dialog.show();
        dialog.resize(1, 1);
        const QWidget* list = dialog.Control(ReportWindowIds::kList);
        ASSERT_NE(list, nullptr);
        const int templateWidth = [&] {
            for (const ui::ControlSpec& spec : ui::ReportTemplate(program).controls) {
                if (spec.id == ReportWindowIds::kList) {
                    return dialog.Units().X(spec.width);
                }
            }
            return 0;
        }();
        EXPECT_GE(2 * list->width(), templateWidth - 2);
        // Some 20 characters of a line beside a numbered list's "#".
        EXPECT_GE(list->width(), 30 + 20 * list->fontMetrics().averageCharWidth());
    }
}

TEST(WindowPlacementTest, AWindowIsFittedIntoTheScreenWithItsFrame) {
    struct Case {
        const char* name;
        QRect wanted;
        QRect fitted;
    };
    const QRect screen(0, 0, 1093, 590);  // 1366x768 at 125 %, less a panel
    const QMargins frame(2, 24, 2, 2);
    const Case cases[] = {
        {"inside stays", QRect(100, 50, 600, 400), QRect(100, 50, 600, 400)},
        {"taller shrinks below the title bar", QRect(200, 0, 500, 700), QRect(200, 24, 500, 564)},
        {"off the right moves back", QRect(900, 100, 400, 300), QRect(691, 100, 400, 300)},
        {"above the screen moves down", QRect(10, -300, 400, 300), QRect(10, 24, 400, 300)},
        {"wider shrinks", QRect(-50, 40, 1500, 200), QRect(2, 40, 1089, 200)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::FitIntoArea(c.wanted, frame, screen), c.fitted) << c.name;
    }
}

class RememberedPlacementTest : public CommandLineWindowTest {
  protected:
    std::unique_ptr<ui::KeytrailDialog> Start() {
        return StartWindow<ui::KeytrailDialog>("/usr/bin/Keytrail -F" + folder_.Path().string());
    }
};

TEST_F(RememberedPlacementTest, TheFindBarStaysOverTheFootOfTheResizedList) {
    auto window = Start();
    auto* find = window->findChild<ui::FindBar*>();
    ASSERT_NE(find, nullptr);
    find->Open();
    window->resize(window->size() + QSize(80, 120));
    const QRect list = window->List().geometry();
    EXPECT_EQ(find->geometry().bottom(), list.bottom());
    EXPECT_EQ(find->geometry().left(), list.left());
    EXPECT_EQ(find->width(), list.width());
}

TEST_F(RememberedPlacementTest, TheWindowOpensAtTheTemplateSizeWhereTheScreenHasRoom) {
    auto window = Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = window->TemplateSize();
    if (size.height() + 40 < screen.height() && size.width() + 10 < screen.width()) {
        EXPECT_EQ(window->size(), size);
    } else {
        EXPECT_TRUE(screen.contains(window->geometry()));
    }
    window->reject();
    EXPECT_NE(environment_.Profile("Keytrail").find("[WINDOW]"), std::string::npos);
}

TEST_F(RememberedPlacementTest, SizeAndPlaceAreWrittenAtCloseAndTakenAtTheNextStart) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect moved(screen.left() + 40, screen.top() + 60, 520, 280);
    {
        auto window = Start();
        window->setGeometry(moved);
        window->accept();
    }
    const std::string profile = environment_.Profile("Keytrail");
    EXPECT_NE(profile.find("[WINDOW]\nLEFT=" + std::to_string(moved.left()) +
                           "\nTOP=" + std::to_string(moved.top()) + "\nWIDTH=" +
                           std::to_string(moved.width()) + "\nHEIGHT=280\nMAXIMIZED=0\n"),
              std::string::npos)
        << profile;
    auto again = Start();
    EXPECT_EQ(again->geometry(), moved);
}

TEST_F(RememberedPlacementTest, APlaceOffTheScreenComesBackOntoIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::ofstream(environment_.Config().File("Keytrail.INI"))
        << "[WINDOW]\nLEFT=-5000\nTOP=9000\nWIDTH=" << screen.width() * 2 << "\nHEIGHT=300\n";
    auto window = Start();
    EXPECT_TRUE(screen.contains(window->geometry()));
    EXPECT_EQ(window->height(), 300);
}

}  // namespace
}  // namespace ecr::test
