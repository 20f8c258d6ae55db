// Qt's own dialogs in the window's language: a window started in a language takes Qt's
// translations for it, from the desktop's locale where the command line names none.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "CommandLineWindowTest.h"
#include "UiTestSupport.h"
#include "ui/app/QtTranslations.h"
#include "ui/window/KeytrailDialog.h"

namespace ecr::test {
namespace {

// The text of Qt's Cancel buttons, as the file, print and message dialogs show it.
QString CancelText() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(QtTranslationsTest, QtsDialogsSpeakTheLanguagesTheSystemHasTranslationsFor) {
    EnsureApplication();
    struct Case {
        int languageIndex;
        const char* cancel;
    };
    const Case cases[] = {
        {1, "Cancelar"},  {2, "Annuleren"}, {5, "Cancelar"}, {6, "Cancelar"},
        {8, "Abbrechen"}, {9, "Annuller"},  {11, "Peru"},    {0, "Cancel"},
        {3, "Cancel"},    {8, "Abbrechen"}, {10, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageIndex);
        ui::UseQtTranslations(c.languageIndex);
        EXPECT_EQ(CancelText(), c.cancel);
    }
    ui::UseQtTranslations(0);
}

class DesktopLanguageWindowTest : public CommandLineWindowTest {
  protected:
    ~DesktopLanguageWindowTest() override { ui::UseQtTranslations(0); }
};

TEST_F(DesktopLanguageWindowTest, WithoutTheOptionTheWindowTakesTheDesktopsLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives the user's UI language, whatever the environment holds";
#endif
    struct Case {
        const char* lang;
        const char* language;  // the option, if any
        int row;
        const char* cancel;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "", 8, "Abbrechen"},  {"nl_NL.UTF-8", "", 2, "Annuleren"},
        {"de_DE.UTF-8", "-L0*", 0, "Cancel"}, {"fi_FI.UTF-8", "-L9*", 9, "Annuller"},
        {"C.UTF-8", "", 0, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lang << " " << c.language);
        const ScopedEnv lang("LANG", c.lang);
        ui::KeytrailDialog window(
            {std::string("/usr/bin/Keytrail ") + c.language + "-F" + folder_.Utf8Path(),
             &chooser_,
             &messages_,
             {}});
        ASSERT_TRUE(window.Initialise());
        EXPECT_EQ(window.LanguageIndex(), c.row);
        EXPECT_EQ(CancelText(), c.cancel);
    }
}

}  // namespace
}  // namespace ecr::test
