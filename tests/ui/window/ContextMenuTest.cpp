// The context menu of every window: the list's commands, the window's outputs, Open folder and
// About, each with its key; the items run what their keys and buttons run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "ui/window/FindBar.h"

namespace ecr::test {
namespace {

struct MenuItem {
    const char* text;  // "" for a separator
    const char* key;
};

struct MenuCase {
    Program program;
    std::vector<MenuItem> items;
};

const std::vector<MenuItem> kListItems = {
    {"&Copy", "Ctrl+C"}, {"&Select All", "Ctrl+A"}, {"&Find...", "Ctrl+F"}, {"", ""}};

// The program's own commands come before Open folder, each group ended with a separator.
std::vector<MenuItem> Items(std::vector<MenuItem> outputs, MenuItem open, MenuItem about,
                            std::vector<MenuItem> own = {}) {
    std::vector<MenuItem> items = kListItems;
    items.insert(items.end(), outputs.begin(), outputs.end());
    items.push_back({"", ""});
    items.insert(items.end(), own.begin(), own.end());
    items.push_back(open);
    items.push_back(about);
    return items;
}

const std::vector<MenuItem> kSheetOutputs = {{"PRINT", "Ctrl+P"},
                                             {"Export to Text", "Ctrl+S"},
                                             {"Export to Excel", "Ctrl+E"},
                                             {"View on Excel", "Ctrl+Shift+E"}};

const MenuCase kMenus[] = {
    {Program::Hourgrid,
     Items(kSheetOutputs, {"&Open Folder...", "Ctrl+O"}, {"&About Hourgrid...", "F1"},
           {{"Chart of the &day", "Ctrl+G"}, {"", ""}})},
    {Program::Shelfcount,
     Items(kSheetOutputs, {"&Open Folder...", "Ctrl+O"}, {"&About Shelfcount...", "F1"},
           {{"Sort", ""}, {"Print as shown", ""}, {"", ""}})},
    {Program::Tapescope,
     Items(kSheetOutputs, {"&Open Journal...", "Ctrl+O"}, {"&About Tapescope...", "F1"})},
    {Program::Keytrail,
     Items({{"PRINT", "Ctrl+P"}}, {"&Open Folder...", "Ctrl+O"}, {"&About Keytrail...", "F1"})},
};

class ContextMenuTest : public SampleWindowTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(ContextMenuTest, HoldsEveryCommandWithItsKey) {
    const MenuCase& c = GetParam();
    auto window = Start(c.program);
    ASSERT_NE(window, nullptr);
    const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(static_cast<std::size_t>(actions.size()), c.items.size());
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const QAction& action = *actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(c.items[i].text);
        EXPECT_EQ(action.isSeparator(), c.items[i].text[0] == '\0');
        EXPECT_EQ(action.text(), c.items[i].text);
        EXPECT_EQ(action.shortcut().toString(), c.items[i].key);
        EXPECT_TRUE(action.isEnabled());
    }
}

TEST_P(ContextMenuTest, ItemsRunTheCommandsOfTheirKeysAndButtons) {
    const MenuCase& c = GetParam();
    auto window = Start(c.program);
    ASSERT_NE(window, nullptr);
    auto trigger = [&window](const char* text) {
        const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    };

    QApplication::clipboard()->clear();
    window->List().clearSelection();
    ASSERT_TRUE(trigger("&Select All"));
    EXPECT_EQ(window->List().selectionModel()->selectedRows().size(),
              window->List().Model().rowCount());
    ASSERT_TRUE(trigger("&Copy"));
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());

    ASSERT_TRUE(trigger("&Find..."));
    EXPECT_TRUE(window->findChild<ui::FindBar*>()->isVisible());

    const std::string pdf = out_.File("printed.pdf");
    outputs_.printers.Answer(pdf);
    ASSERT_TRUE(trigger("PRINT"));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    const std::string keyed = out_.File("keyed.pdf");
    outputs_.printers.Answer(keyed);
    QKeyEvent print(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
    QApplication::sendEvent(&window->List(), &print);
    EXPECT_TRUE(std::filesystem::exists(keyed)) << "Ctrl+P prints";
    if (c.program != Program::Keytrail) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                      Qt::ControlModifier | Qt::ShiftModifier}) {
            for (const Qt::Key key : {Qt::Key_S, Qt::Key_E}) {
                QKeyEvent press(QEvent::KeyPress, key, modifiers);
                QApplication::sendEvent(&window->List(), &press);
            }
        }
        EXPECT_EQ(outputs_.files.Requests().size(), 2u) << "Ctrl+S and Ctrl+E ask for a file";
        EXPECT_EQ(outputs_.workbooks.opened.size(), 1u) << "Ctrl+Shift+E opens the workbook";
    }

    const std::size_t folderRequests = chooser_.FolderRequests().size();
    const std::size_t fileRequests = chooser_.Requests().size();
    ASSERT_TRUE(trigger(c.items[c.items.size() - 2].text));  // Open, cancelled
    EXPECT_EQ(chooser_.FolderRequests().size() + chooser_.Requests().size(),
              folderRequests + fileRequests + 1);

    QString aboutTitle;
    const ModalScript script({[&](QDialog& dialog) {
        aboutTitle = dialog.windowTitle();
        dialog.accept();
    }});
    ASSERT_TRUE(trigger(c.items.back().text));
    EXPECT_EQ(aboutTitle, "About " + QString::fromStdString(std::string(ProgramName(c.program))));
    EXPECT_TRUE(messages_.texts.empty());
}

using ContextMenuLanguageTest = SampleWindowTest;

TEST_F(ContextMenuLanguageTest, TheMenuSpeaksTheWindowsLanguage) {
    struct Case {
        Program program;
        int languageIndex;
        std::vector<const char*> texts;  // the menu's items, separators left out
    };
    const Case cases[] = {
        {Program::Keytrail,
         8,
         {"&Kopieren", "Alles a&uswählen", "&Suchen...", "DRUCKEN", "Ordner ö&ffnen...",
          "&About Keytrail..."}},
        {Program::Tapescope,
         1,
         {"&Copiar", "Seleccionar &todo", "&Buscar...", "IMPRIME", "Exportar a Texto",
          "Exportar a Excel", "Ver en Excel", "Abrir &diario...", "&About Tapescope..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageIndex);
        auto window = Start(c.program, c.languageIndex);
        ASSERT_NE(window, nullptr);
        std::vector<QString> shown;
        const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                shown.push_back(action->text());
            }
        }
        EXPECT_EQ(shown, std::vector<QString>(c.texts.begin(), c.texts.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ContextMenuTest, testing::ValuesIn(kMenus),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                             return std::string(ProgramName(info.param.program));
                         });

}  // namespace
}  // namespace ecr::test
