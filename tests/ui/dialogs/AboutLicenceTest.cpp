// The about box of every program shows the licence the programs are released under.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "UiTestSupport.h"
#include "support/OutputReaders.h"
#include "ui/dialogs/AboutDialog.h"
#include "viewer/ControlIds.h"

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
        // The same words, and the same paragraphs, each flowed into the box's width.
        const QString shown = text->toPlainText();
        const QString file = QString::fromStdString(licence).trimmed();
        EXPECT_EQ(shown.simplified(), file.simplified());
        EXPECT_EQ(shown.split(QStringLiteral("\n\n")).size(),
                  file.split(QStringLiteral("\n\n")).size());
        EXPECT_EQ(shown.count(u'\n'), 2 * (file.split(QStringLiteral("\n\n")).size() - 1));
        EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(about.rect().contains(text->geometry()));
        EXPECT_GT(text->geometry().top(), about.Control(AboutIds::kBuildLine)->geometry().bottom());
        EXPECT_EQ(about.ControlText(AboutIds::kBuildLine), ui::AboutDialog::BuildLine());
    }
}

TEST(AboutLicenceTest, EnterOrEscapeInTheLicenceStillClosesTheBox) {
    EnsureApplication();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        ui::AboutDialog about(Program::Keytrail, nullptr);
        about.show();
        auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("licence"));
        ASSERT_NE(text, nullptr);
        text->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(text, &press);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
    }
}

}  // namespace
}  // namespace ecr::test
