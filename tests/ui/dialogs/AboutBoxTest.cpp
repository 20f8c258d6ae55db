// The about box of every program: the suite's version on the row of the build date, the two
// texts apart.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "UiTestSupport.h"
#include "ui/dialogs/AboutDialog.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

// Where the text of `label` is drawn, as its alignment puts it.
QRect TextRect(const QLabel& label) {
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    const QRect box = label.geometry();
    const int left = (label.alignment() & Qt::AlignRight) ? box.right() + 1 - width : box.left();
    return {left, box.top(), width, box.height()};
}

TEST(AboutBoxTest, ShowsTheVersionBesideTheBuildDate) {
    EnsureApplication();
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        ui::AboutDialog about(program, nullptr);
        const QLabel* version = nullptr;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Version " ECR_VERSION)) {
                version = label;
            }
        }
        ASSERT_NE(version, nullptr);
        const auto* build = about.ControlAs<QLabel>(AboutIds::kBuildLine);
        ASSERT_NE(build, nullptr);
        const QRect versionText = TextRect(*version);
        const QRect buildText = TextRect(*build);
        EXPECT_TRUE(versionText.top() < buildText.bottom() &&
                    buildText.top() < versionText.bottom())
            << "one row";
        EXPECT_LT(versionText.right(), buildText.left()) << "the version left of the date";
    }
}

}  // namespace
}  // namespace ecr::test
