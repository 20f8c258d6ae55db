// Each program's own icon, rendered from the SVG that is installed for the desktop.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "UiTestSupport.h"
#include "ui/app/ProgramIcon.h"
#include "ui/app/ViewerApp.h"
#include "ui/dialogs/AboutDialog.h"

namespace ecr::test {
namespace {

constexpr Program kPrograms[] = {Program::Hourgrid, Program::Shelfcount, Program::Tapescope,
                                 Program::Keytrail};

QImage IconImage(Program program, int size) {
    return ui::ProgramIcon(program).pixmap(size, size).toImage();
}

TEST(ProgramIconTest, EveryProgramHasItsOwnDrawingAtEverySize) {
    EnsureApplication();
    for (const Program program : kPrograms) {
        for (const int size : {16, 32, 48}) {
            const QImage image = IconImage(program, size);
            ASSERT_EQ(image.size(), QSize(size, size)) << ui::DesktopId(program).toStdString();
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << "drawn, not transparent";
        }
        for (const Program other : kPrograms) {
            if (other != program) {
                EXPECT_NE(IconImage(program, 32), IconImage(other, 32));
            }
        }
    }
    EXPECT_EQ(ui::DesktopId(Program::Tapescope), "tapescope");
}

TEST(ProgramIconTest, WindowAndAboutBoxShowTheProgramsIcon) {
    WindowEnvironment environment;
    RecordingMessages messages;
    ScriptedFileChooser files;
    const auto window =
        ui::MakeReportDialog(Program::Keytrail, {"/usr/bin/Keytrail", &files, &messages, {}});
    EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage(), IconImage(Program::Keytrail, 32));

    ui::AboutDialog about(Program::Keytrail, window.get());
    const QLabel* icon = nullptr;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            icon = label;
        }
    }
    ASSERT_NE(icon, nullptr);
    const QImage shown = icon->pixmap().toImage();
    EXPECT_EQ(shown, IconImage(Program::Keytrail, shown.width()));
}

}  // namespace
}  // namespace ecr::test
