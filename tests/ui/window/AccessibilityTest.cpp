// What assistive technology reads in the windows, through Qt's accessibility interfaces: a name
// for every control, in the window's language, the path fields named by their labels, the
// browse buttons by what they browse for.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "SampleWindows.h"
#include "core/Language.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/Templates.h"
#include "ui/window/AssociatedReportDialog.h"
#include "ui/window/FindBar.h"
#include "ui/window/QtText.h"
#include "viewer/AccessibleTexts.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString DescriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QString Expected(AccessibleText text, int languageIndex) {
    return ui::FromCp1252(AccessibleTextFor(text, languageIndex));
}

// Every control of the template that has an id, named.
void ExpectEveryControlNamed(ui::TemplateDialog& dialog, const ui::DialogTemplate& dialogTemplate) {
    for (const ui::ControlSpec& entry : dialogTemplate.controls) {
        QWidget* control = dialog.Control(entry.id);
        if (control != nullptr && !control->isHidden()) {
            EXPECT_FALSE(NameOf(control).isEmpty()) << "control " << entry.id;
        }
    }
}

class AccessibilityTest : public SampleWindowTest {};

TEST_F(AccessibilityTest, TheReportListAndTheFindFieldAreNamedInTheWindowsLanguage) {
    struct Case {
        Program program;
        int languageIndex;
        const char* listName;
    };
    const Case cases[] = {
        {Program::Hourgrid, 0, "Report"},
        {Program::Shelfcount, 1, "Informe"},
        {Program::Tapescope, 8, "Bericht"},
        {Program::Keytrail, 11, "Raportti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listName);
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        QWidget* list = &window->List();
        EXPECT_EQ(NameOf(list), c.listName);
        EXPECT_EQ(DescriptionOf(list),
                  Expected(AccessibleText::ReportListDescription, c.languageIndex));
        auto* find = window->findChild<ui::FindBar*>();
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(NameOf(find), Expected(AccessibleText::FindField, c.languageIndex));
        EXPECT_EQ(DescriptionOf(find),
                  Expected(AccessibleText::FindFieldDescription, c.languageIndex));
        ExpectEveryControlNamed(*window, ui::ReportTemplate(c.program));
    }
}

TEST_F(AccessibilityTest, PathFieldsAreNamedByTheirLabelsAndBrowseButtonsByWhatTheyBrowseFor) {
    struct Case {
        Program program;
        int languageIndex;
        const char* reportBrowse;
    };
    const Case cases[] = {
        {Program::Hourgrid, 0, "Browse for the report file"},
        {Program::Hourgrid, 9, "Vælg rapportfilen"},
        {Program::Shelfcount, 10, "Välj rapportfilen"},
        {Program::Shelfcount, 5, "Procurar o ficheiro do relatório"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reportBrowse);
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        ui::FileAssociateDialog& associate =
            static_cast<ui::AssociatedReportDialog&>(*window).FileAssociate();
        for (const FileFieldControls& field : FileFieldsOf(c.program)) {
            SCOPED_TRACE(field.editId);
            QWidget* edit = associate.Control(field.editId);
            const QList<QLabel*> labels = associate.findChildren<QLabel*>();
            const auto label = std::find_if(labels.begin(), labels.end(),
                                            [edit](QLabel* l) { return l->buddy() == edit; });
            ASSERT_NE(label, labels.end()) << "no label for the field";
            EXPECT_FALSE((*label)->text().isEmpty());
            EXPECT_EQ(NameOf(edit), (*label)->text());
            QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(edit);
            const auto relations = labelled->relations(QAccessible::Label);
            ASSERT_EQ(relations.size(), 1);
            EXPECT_EQ(relations[0].first->object(), *label);
            EXPECT_EQ(DescriptionOf(edit),
                      Expected(AccessibleText::PathFieldDescription, c.languageIndex));

            QWidget* browse = associate.Control(field.browseId);
            EXPECT_EQ(NameOf(browse),
                      ui::FromCp1252(BrowseButtonName(field.field, c.languageIndex)));
            EXPECT_EQ(DescriptionOf(browse),
                      Expected(AccessibleText::BrowseButtonDescription, c.languageIndex));
        }
        EXPECT_EQ(NameOf(associate.Control(FileAssociateIds::kReportBrowse)), c.reportBrowse);
        ExpectEveryControlNamed(associate, ui::FileAssociateTemplate(c.program));
    }
}

TEST_F(AccessibilityTest, TheBrowseButtonsOfOneDialogHaveNamesOfTheirOwn) {
    for (const Program program : {Program::Hourgrid, Program::Shelfcount}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            std::set<std::string> names;
            for (const FileFieldControls& field : FileFieldsOf(program)) {
                names.insert(BrowseButtonName(field.field, language));
            }
            EXPECT_EQ(names.size(), FileFieldsOf(program).size()) << language;
        }
    }
}

// Every push button and check box of the dialog, its own and those of its find bar and
// progress, says what it does; the buttons without a text of their own are named too. The
// dialogs it opens speak for themselves; the list's hidden corner button is no control.
void ExpectEveryButtonDescribed(QWidget& dialog) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->window() != &dialog ||
            qobject_cast<QAbstractItemView*>(button->parentWidget()) != nullptr) {
            continue;
        }
        SCOPED_TRACE(button->text().toStdString() + " " + button->objectName().toStdString());
        EXPECT_FALSE(DescriptionOf(button).isEmpty());
        EXPECT_FALSE(NameOf(button).isEmpty());
    }
}

TEST_F(AccessibilityTest, EveryButtonAndBoxSaysWhatItDoesAndTheBarsAreNamed) {
    struct Case {
        Program program;
        int languageIndex;
    };
    const Case cases[] = {
        {Program::Hourgrid, 8},
        {Program::Shelfcount, 0},
        {Program::Tapescope, 9},
        {Program::Keytrail, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.program)));
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        ExpectEveryButtonDescribed(*window);
        EXPECT_EQ(DescriptionOf(window->Control(ButtonId(c.program, OutputButton::Print))),
                  Expected(AccessibleText::PrintDescription, c.languageIndex));
        auto* progress = window->Work().findChild<QProgressBar*>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(NameOf(progress), Expected(AccessibleText::ProgressBar, c.languageIndex));
        auto* clear = window->findChild<ui::FindBar*>()->findChild<QToolButton*>();
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(NameOf(clear), Expected(AccessibleText::ClearFindButton, c.languageIndex));
        if (auto* associated = dynamic_cast<ui::AssociatedReportDialog*>(window.get())) {
            for (QDialog* dialog : std::initializer_list<QDialog*>{&associated->FileAssociate(),
                                                                   &associated->SettingsBox()}) {
                dialog->show();
                ExpectEveryButtonDescribed(*dialog);
                dialog->hide();
            }
        }
        ui::AboutDialog about(c.program, nullptr);
        ExpectEveryButtonDescribed(about);
    }
    EXPECT_EQ(Expected(AccessibleText::PrintDescription, 8), "Druckt den Bericht");
}

TEST_F(AccessibilityTest, TheSettingsCurrencyFieldIsNamedByItsLabel) {
    auto window = Start(Program::Hourgrid, 8);
    ASSERT_NE(window, nullptr);
    ui::SettingsDialog& settings = static_cast<ui::AssociatedReportDialog&>(*window).SettingsBox();
    EXPECT_EQ(NameOf(settings.Control(HourgridSettingsIds::kCurrencyEdit)),
              settings.ControlText(HourgridSettingsIds::kCurrencyLabel));
    ExpectEveryControlNamed(settings, ui::SettingsTemplate(Program::Hourgrid));
}

}  // namespace
}  // namespace ecr::test
