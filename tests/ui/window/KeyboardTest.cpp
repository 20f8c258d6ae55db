// The windows by keyboard alone: Tab and Shift+Tab walk every control once, in the template's
// order, as assistive technology follows the focus; Enter in the list closes nothing, and Escape
// closes the find bar, then stops work, before it closes the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <vector>

#include "SampleWindows.h"
#include "ui/dialogs/Templates.h"
#include "ui/window/AssociatedReportDialog.h"
#include "ui/window/FindBar.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

constexpr Program kPrograms[] = {Program::Hourgrid, Program::Shelfcount, Program::Tapescope,
                                 Program::Keytrail};

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
}

// The control that assistive technology reads as the dialog's focus: in a list its current
// cell, of which the list is the control.
QObject* AccessibleFocus(QWidget& dialog) {
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(&dialog)->focusChild();
    while (focus != nullptr && focus->object() == nullptr) {
        focus = focus->parent();
    }
    return focus != nullptr ? focus->object() : nullptr;
}

// The template's controls that the keyboard is to reach, in the template's order: those shown
// and enabled that take the focus by Tab.
std::vector<QObject*> TabStops(const ui::TemplateDialog& dialog,
                               const ui::DialogTemplate& dialogTemplate) {
    std::vector<QObject*> stops;
    for (const ui::ControlSpec& spec : dialogTemplate.controls) {
        QWidget* control = spec.id == ui::kNoId ? nullptr : dialog.Control(spec.id);
        if (control != nullptr && control->isVisibleTo(&dialog) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(control);
        }
    }
    return stops;
}

// The focus after each of `presses` presses of Tab (Shift+Tab `backwards`), from `start`.
std::vector<QObject*> WalkTabs(QWidget& dialog, QWidget& start, std::size_t presses,
                               bool backwards) {
    start.setFocus(Qt::OtherFocusReason);
    std::vector<QObject*> reached;
    for (std::size_t press = 0; press < presses; ++press) {
        QWidget* focused = dialog.focusWidget();
        if (focused == nullptr) {
            break;
        }
        Press(*focused, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        reached.push_back(AccessibleFocus(dialog));
    }
    return reached;
}

// Tab walks the stops from the first round to it again, Shift+Tab the other way.
void ExpectTabCycle(ui::TemplateDialog& dialog, const ui::DialogTemplate& dialogTemplate) {
    const std::vector<QObject*> stops = TabStops(dialog, dialogTemplate);
    ASSERT_GT(stops.size(), 1u);
    auto* first = static_cast<QWidget*>(stops.front());
    std::vector<QObject*> forwards(stops.begin() + 1, stops.end());
    forwards.push_back(first);
    EXPECT_EQ(WalkTabs(dialog, *first, stops.size(), false), forwards);
    const std::vector<QObject*> backwards(stops.rbegin(), stops.rend());
    EXPECT_EQ(WalkTabs(dialog, *first, stops.size(), true), backwards);
}

class KeyboardTest : public SampleWindowTest {
  protected:
    std::unique_ptr<ui::ReportDialog> StartActive(Program program) {
        auto window = Start(program);
        if (window != nullptr) {
            QApplication::setActiveWindow(window.get());
        }
        return window;
    }
};

TEST_F(KeyboardTest, TabWalksEveryControlOfEveryWindowOnceInTheTemplatesOrder) {
    for (const Program program : kPrograms) {
        SCOPED_TRACE(ProgramName(program));
        auto window = StartActive(program);
        ASSERT_NE(window, nullptr);
        ExpectTabCycle(*window, ui::ReportTemplate(program));
        const int row = window->List().currentIndex().row();
        window->List().setFocus();
        Press(window->List(), Qt::Key_Tab);
        EXPECT_EQ(window->List().currentIndex().row(), row) << "Tab moved in the list";
        EXPECT_NE(AccessibleFocus(*window), &window->List());
    }
}

TEST_F(KeyboardTest, TabWalksTheFileAssociationAndSettingsDialogs) {
    for (const Program program : {Program::Hourgrid, Program::Shelfcount}) {
        SCOPED_TRACE(ProgramName(program));
        auto window = StartActive(program);
        ASSERT_NE(window, nullptr);
        auto& associated = static_cast<ui::AssociatedReportDialog&>(*window);
        for (ui::TemplateDialog* dialog : std::initializer_list<ui::TemplateDialog*>{
                 &associated.FileAssociate(), &associated.SettingsBox()}) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            ExpectTabCycle(*dialog, dialog == &associated.FileAssociate()
                                        ? ui::FileAssociateTemplate(program)
                                        : ui::SettingsTemplate(program));
            dialog->hide();
        }
    }
}

TEST_F(KeyboardTest, FileAssociationOpensWithItsOkButtonTakingEnter) {
    auto window = StartActive(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::FileAssociateDialog& associate =
        static_cast<ui::AssociatedReportDialog&>(*window).FileAssociate();
    int browsed = 0;
    QObject* focus = nullptr;
    const ModalScript script({[&](QDialog& dialog) {
        focus = AccessibleFocus(dialog);
        const std::size_t asked = chooser_.Requests().size();
        Press(*dialog.focusWidget(), Qt::Key_Return);
        browsed = static_cast<int>(chooser_.Requests().size() - asked);
    }});
    EXPECT_EQ(associate.exec(), QDialog::Accepted);
    EXPECT_EQ(focus, associate.Control(FileAssociateIds::kOk));
    EXPECT_EQ(browsed, 0);
}

TEST_F(KeyboardTest, TheFindBarsSwitchIsReachedByTabAndHasAnAccessKey) {
    auto window = StartActive(Program::Tapescope);
    ASSERT_NE(window, nullptr);
    auto* find = window->findChild<ui::FindBar*>();
    ASSERT_NE(find, nullptr);
    find->Open();
    auto* onlyMatching = find->findChild<QCheckBox*>();
    ASSERT_NE(onlyMatching, nullptr);
    Press(*find, Qt::Key_Tab);
    EXPECT_EQ(AccessibleFocus(*window), onlyMatching);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(onlyMatching)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Alt+O")});
    Press(*onlyMatching, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(AccessibleFocus(*window), find);
}

TEST_F(KeyboardTest, EnterClosesNothingButAFocusedButtonAnswersIt) {
    for (const Program program : kPrograms) {
        SCOPED_TRACE(ProgramName(program));
        auto window = StartActive(program);
        ASSERT_NE(window, nullptr);
        window->Work().SetTiming({300, 50, 0});
        std::vector<QWidget*> keeping = {&window->List()};
        if (program == Program::Tapescope) {
            keeping.push_back(window->Control(JournalWindowIds::kCheckAll));
        }
        for (QWidget* focused : keeping) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                focused->setFocus();
                Press(*focused, key);
                EXPECT_TRUE(window->isVisible()) << focused->objectName().toStdString();
            }
        }
        const int closing = program == Program::Tapescope  ? JournalWindowIds::kExit
                            : program == Program::Keytrail ? KeytrailWindowIds::kExit
                                                           : ReportWindowIds::kOk;
        QWidget* button = window->Control(closing);
        button->setFocus();
        Press(*button, Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(KeyboardTest, EscapeClosesTheFindBarFirstAndTheWindowOnlyWhenNoWorkHasJustEnded) {
    struct Case {
        const char* name;
        bool findBarOpen;
        int justEndedMs;  // a long time: the first load has just ended
        bool windowStays;
    };
    const Case cases[] = {
        {"find bar open, focus in the list", true, 0, true},
        {"a load has just ended", false, 60000, true},
        {"nothing there", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = StartActive(Program::Keytrail);
        ASSERT_NE(window, nullptr);
        window->Work().SetTiming({300, 50, c.justEndedMs});
        auto* find = window->findChild<ui::FindBar*>();
        if (c.findBarOpen) {
            find->Open();
        }
        window->List().setFocus();
        Press(window->List(), Qt::Key_Escape);
        EXPECT_EQ(window->isVisible(), c.windowStays);
        EXPECT_FALSE(find->isVisible());
        if (c.findBarOpen) {
            EXPECT_EQ(AccessibleFocus(*window), &window->List());
            Press(window->List(), Qt::Key_Escape);
            EXPECT_FALSE(window->isVisible()) << "the second Escape closes the window";
        }
    }
}

}  // namespace
}  // namespace ecr::test
