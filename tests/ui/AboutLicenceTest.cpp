// The about box of every program shows the licence the programs are released under.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "UiTestSupport.h"
#include "shell/ControlIds.h"
#include "support/OutputReaders.h"
#include "ui/AboutDialog.h"

namespace ecr::test {
namespace {

TEST(AboutLicenceTest, EveryAboutBoxShowsTheLicenceFileBelowTheBuildLine) {
    EnsureApplication();
    const std::string licence = FileBytes(ECR_SOURCE_DIR "/LICENSE");
    ASSERT_EQ(licence.rfind("MIT License\n\nCopyright (c) 2026 The Register Report Viewers "
                            "developers\n",
                            0),
              0u);
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        ui::AboutDialog about(program, nullptr);
        SCOPED_TRACE(about.windowTitle().toStdString());
        const auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("licence"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText().toStdString(), licence);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(about.rect().contains(text->geometry()));
        EXPECT_GT(text->geometry().top(), about.Control(AboutIds::kBuildLine)->geometry().bottom());
        EXPECT_EQ(about.ControlText(AboutIds::kBuildLine), ui::AboutDialog::BuildLine());
    }
}

}  // namespace
}  // namespace ecr::test
