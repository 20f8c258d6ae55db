// Each program's manual page says what its window does: every key of its context menu, the
// name of every command there without a key, the find bar's keys and switch, and the desktop
// languages a start without -L takes, read from the window and the code that does it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <fstream>
#include <sstream>

#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "core/Program.h"
#include "viewer/DesktopLanguage.h"
#include "viewer/FindBarTexts.h"

namespace ecr::test {
namespace {

// The page of `program` as this build writes it, its lines joined by blanks.
std::string ManualPage(Program program) {
    std::ifstream in(std::string(ECR_MAN_DIR "/") + std::string(ProgramName(program)) + ".1");
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    std::replace(page.begin(), page.end(), '\n', ' ');
    return page;
}

// A menu item's text as the page names it: without its access key's "&" and its "...".
std::string PlainText(const QAction& action) {
    std::string text = action.text().remove('&').toStdString();
    if (text.ends_with("...")) {
        text.resize(text.size() - 3);
    }
    return text;
}

class ManualPageTest : public SampleWindowTest, public testing::WithParamInterface<Program> {};

TEST_P(ManualPageTest, NamesEveryKeyAndCommandOfTheWindow) {
    const std::string page = ManualPage(GetParam());
    ASSERT_FALSE(page.empty());
    auto window = Start(GetParam());
    ASSERT_NE(window, nullptr);
    const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const std::string key = action->shortcut().toString().toStdString();
        SCOPED_TRACE(PlainText(*action) + " " + key);
        if (key.empty()) {
            EXPECT_NE(page.find(PlainText(*action)), std::string::npos);
        } else {
            EXPECT_NE(page.find(".B " + key + " "), std::string::npos);
        }
    }
    for (const char* key : {"Enter", "Shift+Enter", "Escape"}) {
        EXPECT_NE(page.find(".B " + std::string(key) + " "), std::string::npos) << key;
    }
    std::string onlyMatching = FindBarTextFor(FindBarText::OnlyMatching, 0);
    std::erase(onlyMatching, '&');  // its access key
    EXPECT_NE(page.find(onlyMatching), std::string::npos);
}

TEST_P(ManualPageTest, NamesTheLanguageOfEveryDesktop) {
    const std::string page = ManualPage(GetParam());
    for (const char* code : {"es", "nl", "pt", "de", "da", "sv", "fi"}) {
        EXPECT_NE(page.find(std::string(code) + " " + std::to_string(LanguageOfLocale(code))),
                  std::string::npos)
            << code;
    }
    EXPECT_EQ(LanguageOfLocale("fr"), 0);
    EXPECT_NE(page.find("any other 0"), std::string::npos);
    EXPECT_NE(page.find(".BR LC_ALL \", \" LC_MESSAGES \" and \" LANG"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ManualPageTest,
                         testing::Values(Program::Hourgrid, Program::Shelfcount, Program::Tapescope,
                                         Program::Keytrail),
                         [](const testing::TestParamInfo<Program>& info) {
                             return std::string(ProgramName(info.param));
                         });

}  // namespace
}  // namespace ecr::test
