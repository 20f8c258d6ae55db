// "View on Excel" opens the workbook only where the desktop has a program for workbooks: the
// one xdg-mime names, whose launcher is installed; the path goes to xdg-open as one argument.
#include "ui/commands/WorkbookOpener.h"

#include <gtest/gtest.h>

#include "FakeDesktop.h"
#include "support/TempFolder.h"

namespace ecr::test {
namespace {

struct OpenerCase {
    const char* what;
    const char* query;  // what xdg-mime prints; null: xdg-mime is not installed
    int queryStatus;
    const char* launcher;  // where the launcher is installed; null: nowhere
    bool opener;           // xdg-open is installed
    bool opens;
};

TEST(WorkbookOpenerTest, OpensOnlyWhereTheDesktopHasAProgramForWorkbooks) {
    const OpenerCase cases[] = {
        {"a launcher in the user's own data folder", "calc.desktop", 0,
         "home-data/applications/calc.desktop", true, true},
        {"a launcher in the second data folder", "calc.desktop", 0,
         "data2/applications/calc.desktop", true, true},
        {"a launcher in a subfolder, its name joined with a dash", "office-calc.desktop", 0,
         "data1/applications/office/calc.desktop", true, true},
        {"the second of two launchers, the first gone", "gone.desktop;calc.desktop", 0,
         "data1/applications/calc.desktop", true, true},
        {"no program for workbooks", "", 0, nullptr, true, false},
        {"a program whose launcher is gone", "calc.desktop", 0, nullptr, true, false},
        {"a name that is no launcher's", "../calc.desktop", 0, "data1/calc.desktop", true, false},
        {"xdg-mime failing", "calc.desktop", 4, "data1/applications/calc.desktop", true, false},
        {"no xdg-utils", nullptr, 0, "data1/applications/calc.desktop", false, false},
        {"xdg-mime without xdg-open", "calc.desktop", 0, "data1/applications/calc.desktop", false,
         false},
    };
    const TempFolder views;
    // Blanks and quotes, which reach the program only when no shell is between.
    const std::string workbook = views.Write("STOCK 001 'view' $HOME.xlsx", "workbook");
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FakeDesktop desktop;
        if (c.query != nullptr) {
            desktop.AnswerWorkbookQuery(c.query, c.queryStatus);
        }
        if (c.launcher != nullptr) {
            desktop.AddLauncher(c.launcher);
        }
        if (c.opener) {
            desktop.InstallOpener();
        }
        ui::DesktopWorkbookOpener opener;
        EXPECT_EQ(opener.OpenWorkbook(QString::fromStdString(workbook)), c.opens);
        if (c.opens) {
            EXPECT_EQ(desktop.OpenerArguments(), (std::vector<std::string>{"1", workbook}));
        }
    }
}

}  // namespace
}  // namespace ecr::test
