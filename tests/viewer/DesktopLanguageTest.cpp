// The language of a start without "-L": the desktop locale's language code, and back from a row
// to the code of Qt's own translations.
#include "viewer/DesktopLanguage.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include "viewer/CommandLineScan.h"

namespace ecr {
namespace {

TEST(DesktopLanguage, TheLocalesLanguageCodeSelectsTheRow) {
    struct Case {
        const char* locale;
        int row;
    };
    const Case cases[] = {
        {"es_ES.UTF-8", 1},
        {"es_MX", 1},
        {"nl_NL.UTF-8", 2},
        {"nl_BE@euro", 2},
        {"pt_PT.UTF-8", 5},
        {"pt_BR", 5},
        {"de_DE.UTF-8", 8},
        {"de_AT", 8},
        {"de", 8},
        {"da_DK.UTF-8", 9},
        {"sv_SE.UTF-8", 10},
        {"sv_FI", 10},
        {"fi_FI.UTF-8", 11},
        {"en_US.UTF-8", 0},
        {"fr_FR.UTF-8", 0},
        {"C", 0},
        {"C.UTF-8", 0},
        {"POSIX", 0},
        {"", 0},
        {"dea_XX", 0},
        // Windows names the user's UI language so.
        {"de-DE", 8},
        {"pt-BR", 5},
        {"fi-FI", 11},
        {"en-US", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageOfLocale(c.locale), c.row);
    }
}

TEST(DesktopLanguage, TheFirstOfLcAllLcMessagesAndLangThatIsSetCounts) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives the user's UI language, whatever the environment holds";
#endif
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int row;
    };
    const Case cases[] = {
        {"fi_FI.UTF-8", "de_DE.UTF-8", "nl_NL.UTF-8", 11},
        {nullptr, "de_DE.UTF-8", "nl_NL.UTF-8", 8},
        {"", "", "nl_NL.UTF-8", 2},
        {"C", "de_DE.UTF-8", "da_DK.UTF-8", 0},
        {nullptr, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        const test::ScopedEnv lcAll("LC_ALL", c.lcAll);
        const test::ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        const test::ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(DesktopLanguage(), c.row);
    }
}

TEST(DesktopLanguage, EveryTranslatedRowHasItsCode) {
    const char* const codes[] = {"", "es", "nl", "", "", "pt", "es", "", "de", "da", "sv", "fi"};
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(LanguageCode(row), codes[row]);
    }
    EXPECT_EQ(LanguageCode(12), "");
    EXPECT_EQ(LanguageCode(-1), "");
}

TEST(DesktopLanguage, AnyLanguageOptionCountsAsGiven) {
    EXPECT_TRUE(NamesLanguage("/usr/bin/Hourgrid -L0"));
    EXPECT_TRUE(NamesLanguage("/usr/bin/Hourgrid -Lx*-F/srv"));
    EXPECT_TRUE(NamesLanguage("Keytrail -F/srv*-L9"));
    EXPECT_FALSE(NamesLanguage("/usr/bin/Hourgrid -F/srv/register"));
    EXPECT_FALSE(NamesLanguage("Tapescope -l8"));
}

}  // namespace
}  // namespace ecr
