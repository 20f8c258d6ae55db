// The report's error texts in a message box with OK, captioned with the program's name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "UiTestSupport.h"
#include "ui/dialogs/MessageBoxes.h"

namespace ecr::test {
namespace {

TEST(MessageBoxesTest, ShowsTheTextUnderTheProgramsNameWithOk) {
    EnsureApplication();
    QString title;
    QString text;
    bool onlyOk = false;
    ModalScript script({[&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        onlyOk = box.standardButtons() == QMessageBox::Ok;
        box.button(QMessageBox::Ok)->click();
    }});
    ui::MessageBoxes messages("Hourgrid", nullptr);
    messages.ShowMessage("FILE OPEN ERROR : C:\\CAF\xC9\\GR_TM001.REP");
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(title, "Hourgrid");
    EXPECT_EQ(text, "FILE OPEN ERROR : C:\\CAFÉ\\GR_TM001.REP");
    EXPECT_TRUE(onlyOk);
}

}  // namespace
}  // namespace ecr::test
