// Every window in every language, drawn: each text of a button, check box or label fits inside
// its control, and no control with a text lies over another.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

#include "SampleWindows.h"
#include "core/Language.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/window/AssociatedReportDialog.h"

namespace ecr::test {
namespace {

// The width the control needs to show its whole text, and the width it has for it.
struct TextWidths {
    int needed;
    int room;
};

TextWidths WidthsOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return {QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width(),
                button->style()
                    ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                    .width()};
    }
    return {control.sizeHint().width(), control.width()};
}

QString TextOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    return {};
}

// The dialog's own controls that show a text, and its licence box.
std::vector<QWidget*> TextControls(QWidget& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool text = !TextOf(*child).isEmpty() || qobject_cast<QPlainTextEdit*>(child);
        if (text && child->isVisibleTo(&dialog)) {
            controls.push_back(child);
        }
    }
    return controls;
}

void ExpectTextsFit(QWidget& dialog) {
    dialog.grab();  // drawn as on the screen
    const std::vector<QWidget*> controls = TextControls(dialog);
    for (const QWidget* control : controls) {
        const TextWidths widths = WidthsOf(*control);
        EXPECT_LE(widths.needed, widths.room) << TextOf(*control).toStdString();
        for (const QWidget* other : controls) {
            if (other != control && !qobject_cast<const QPlainTextEdit*>(control)) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << TextOf(*control).toStdString() << " over "
                    << (TextOf(*other).isEmpty() ? "the licence" : TextOf(*other).toStdString());
            }
        }
    }
}

class TextsFitTest : public SampleWindowTest {};

TEST_F(TextsFitTest, EveryWindowShowsEveryTextWholeInEveryLanguage) {
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            SCOPED_TRACE(std::string(ProgramName(program)) + " " + std::to_string(language));
            auto window = Start(program, language);
            ASSERT_NE(window, nullptr);
            ExpectTextsFit(*window);
            if (auto* associated = dynamic_cast<ui::AssociatedReportDialog*>(window.get())) {
                for (QDialog* dialog : std::initializer_list<QDialog*>{
                         &associated->FileAssociate(), &associated->SettingsBox()}) {
                    dialog->show();
                    ExpectTextsFit(*dialog);
                    dialog->hide();
                }
            }
        }
    }
}

TEST_F(TextsFitTest, TheAboutBoxShowsTheVersionAndTheBuildDateAboveTheLicence) {
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        SCOPED_TRACE(std::string(ProgramName(program)));
        ui::AboutDialog about(program, nullptr);
        about.show();
        ExpectTextsFit(about);
        const auto* licence = about.findChild<QPlainTextEdit*>();
        ASSERT_NE(licence, nullptr);
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->geometry().bottom(), licence->geometry().top());
            EXPECT_TRUE(about.rect().contains(label->geometry()));
        }
    }
}

}  // namespace
}  // namespace ecr::test
