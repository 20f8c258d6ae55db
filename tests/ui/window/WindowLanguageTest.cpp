// The windows' own texts in the window's language: a German window (-L8) shows its context menu's
// commands, its find bar, Hourgrid's day window, the work's Cancel and the start's folder dialog
// in German; and no two items of a context menu share an access key in any language.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <set>

#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "ui/app/ViewerApp.h"
#include "ui/daychart/DayChartWindow.h"
#include "ui/window/FindBar.h"
#include "ui/window/ShelfcountDialog.h"
#include "ui/window/WorkProgress.h"

namespace ecr::test {
namespace {

constexpr int kGerman = 8;

std::vector<QString> ItemTexts(const QMenu& menu) {
    std::vector<QString> texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts.push_back(action->text());
        }
    }
    return texts;
}

const QAction* ItemOf(const QMenu& menu, const QString& text) {
    for (const QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

using GermanWindowTest = SampleWindowTest;

TEST_F(GermanWindowTest, HourgridsMenuOffersTheChartOfTheDayInGerman) {
    auto window = Start(Program::Hourgrid, kGerman);
    ASSERT_NE(window, nullptr);
    const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
    const QAction* chart = ItemOf(*menu, "&Tagesdiagramm");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->shortcut().toString(), "Ctrl+G");
}

TEST_F(GermanWindowTest, ShelfcountsSortAndPrintAsShownAreGerman) {
    auto window = Start(Program::Shelfcount, kGerman);
    ASSERT_NE(window, nullptr);
    const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
    const QAction* sort = ItemOf(*menu, "Sortieren");
    ASSERT_NE(sort, nullptr);
    ASSERT_NE(sort->menu(), nullptr);
    EXPECT_EQ(
        ItemTexts(*sort->menu()),
        (std::vector<QString>{"Reihenfolge der Kasse", "Nummer, aufsteigend", "Nummer, absteigend",
                              "Bezeichnung, aufsteigend", "Bezeichnung, absteigend",
                              "Anzahl, aufsteigend", "Anzahl, absteigend"}));
    EXPECT_NE(ItemOf(*menu, "Wie angezeigt drucken"), nullptr);

    // The German entry sorts as the English one does.
    const_cast<QAction*>(ItemOf(*sort->menu(), "Anzahl, absteigend"))->trigger();
    auto& shelfcount = static_cast<ui::ShelfcountDialog&>(*window);
    ASSERT_TRUE(shelfcount.Order().has_value());
    EXPECT_EQ(shelfcount.Order()->column, ui::StockColumn::Count);
    EXPECT_TRUE(shelfcount.Order()->descending);
}

TEST_F(GermanWindowTest, TheFindBarSpeaksGerman) {
    auto window = Start(Program::Tapescope, kGerman);
    ASSERT_NE(window, nullptr);
    auto* find = window->findChild<ui::FindBar*>();
    ASSERT_NE(find, nullptr);
    find->Open();
    EXPECT_EQ(find->placeholderText(), "Suchen");
    const auto* onlyMatching = find->findChild<QCheckBox*>();
    ASSERT_NE(onlyMatching, nullptr);
    EXPECT_EQ(onlyMatching->text(), "&nur passende Zeilen");

    const QString text =
        window->List().Model().data(window->List().Model().index(2, 1), Qt::DisplayRole).toString();
    find->setText(text);
    ASSERT_TRUE(find->FindNext());
    const std::vector<int> matches = ui::MatchingRows(window->List().Model(), text);
    const int current = window->List().Model().ArrangedRowOf(window->List().currentIndex().row());
    const auto position = std::find(matches.begin(), matches.end(), current) - matches.begin() + 1;
    EXPECT_EQ(find->CountText(), QStringLiteral("%1 von %2").arg(position).arg(matches.size()));
    find->SetOnlyMatching(true);
    EXPECT_EQ(find->OutputNote(),
              "Strg+C, Drucken und der Textexport nehmen die angezeigten Zeilen");

    find->setText(QStringLiteral("no line holds this"));
    EXPECT_EQ(find->CountText(), "0 gefunden");
}

TEST_F(GermanWindowTest, TheDayWindowSpeaksGerman) {
    auto window = Start(Program::Hourgrid, kGerman);
    ASSERT_NE(window, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
    QApplication::sendEvent(&window->List(), &press);
    auto* day = window->findChild<ui::DayChartWindow*>();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->Tabs().tabText(0), "Diagramm");
    EXPECT_EQ(day->Tabs().tabText(1), "Raster");
    std::vector<QString> buttons;
    for (const QPushButton* button : day->findChildren<QPushButton*>()) {
        buttons.push_back(button->text());
    }
    // PRINT as the report window's own button says it.
    EXPECT_EQ(buttons, (std::vector<QString>{"DRUCKEN", "SPEICHERN"}));
    day->Save();  // cancelled
    ASSERT_EQ(outputs_.files.Requests().size(), 1u);
    EXPECT_EQ(outputs_.files.Requests().front().filter,
              "PNG-Bild(*.png)|*.png|SVG-Bild(*.svg)|*.svg||");
}

TEST_F(GermanWindowTest, TheWorksCancelIsGerman) {
    auto window = Start(Program::Keytrail, kGerman);
    ASSERT_NE(window, nullptr);
    const auto* cancel = window->Work().findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Abbrechen");
}

TEST(GermanStartTest, TheFolderDialogAtStartIsGerman) {
    WindowEnvironment environment;
    ScriptedFileChooser chooser;  // answers Cancel
    RecordingMessages messages;
    auto window =
        ui::MakeReportDialog(Program::Keytrail, {"/usr/bin/Keytrail -L8", &chooser, &messages, {}});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Initialise());
    EXPECT_EQ(chooser.FolderTitles(), std::vector<QString>{"Ordner der Registrierkasse"});
}

using AccessKeyTest = SampleWindowTest;

// The access keys of one menu's items, each once; a submenu has keys of its own.
void ExpectUniqueAccessKeys(const QMenu& menu) {
    std::set<QString> keys;
    for (const QAction* action : menu.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty()) {
            EXPECT_TRUE(keys.insert(key.toString()).second) << action->text().toStdString();
        }
        if (action->menu() != nullptr) {
            ExpectUniqueAccessKeys(*action->menu());
        }
    }
}

TEST_F(AccessKeyTest, NoTwoItemsOfAContextMenuShareAKeyInAnyLanguage) {
    for (const Program program :
         {Program::Hourgrid, Program::Shelfcount, Program::Tapescope, Program::Keytrail}) {
        for (int language = 0; language < 12; ++language) {
            SCOPED_TRACE(std::string(ProgramName(program)) + " -L" + std::to_string(language));
            auto window = Start(program, language);
            ASSERT_NE(window, nullptr);
            ExpectUniqueAccessKeys(*window->MakeContextMenu());
        }
    }
}

}  // namespace
}  // namespace ecr::test
