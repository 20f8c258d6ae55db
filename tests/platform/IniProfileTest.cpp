/*
 * Checks how IniProfile reads and changes an INI file, with tables of file contents held as exact
 * bytes. The reading rows ask one key both as text and as number; the writing rows set one key,
 * save, and compare the whole file, so a change to any other line shows up. SetString and SetInt
 * change the profile in memory, and the file changes only with Save. The last tests cover files
 * that cannot be written, folders that do not exist yet, and where a program's profile lies.
 */
#include "platform/IniProfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Nothing means that the file could not be opened, which the tests tell apart from an empty file.
// Binary mode keeps each CR, without which the line-end rows would prove nothing on Windows.
std::optional<std::string> Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// No row's file holds the value "-" or the number 99, so those results can only be the fallbacks.
struct ReadCase {
    std::string file;
    std::string section;
    std::string key;
    std::string text;  // GetString with fallback "-"
    int number;        // GetInt with fallback 99
};

TEST(IniProfile, ReadsAsTheWindowsProfileCallsDo) {
    // Names match without regard to case or to blanks around them, and the first "=" splits the
    // line, so "N = a=b" has the value "a=b". GetInt takes the sign and leading digits: "12abc"
    // gives 12, "abc" gives 0, and a number beyond int stops at INT_MAX or INT_MIN. A matching
    // pair of quotes is removed and the blanks inside it stay, while a lone quote is part of the
    // value. A section name counts only at the start of its line, after blanks at most.
    const std::vector<ReadCase> cases = {
        {"[LAST]\nREPORT=/data/gr_tm001.rep\n", "LAST", "REPORT", "/data/gr_tm001.rep", 0},
        {"[last]\r\nreport name = GR_TM001.REP \r\n", "LAST", "REPORT NAME", "GR_TM001.REP", 0},
        {"[ LAST ]\nZeroSkip1=0\n", "last", "ZEROSKIP1", "0", 0},
        {"[LAST]\nZEROSKIP1=\t 12abc\n", "LAST", "ZEROSKIP1", "12abc", 12},
        {"[LAST]\nN=-3\n", "LAST", "N", "-3", -3},
        {"[LAST]\nN=+7\n", "LAST", "N", "+7", 7},
        {"[LAST]\nN=abc\n", "LAST", "N", "abc", 0},
        {"[LAST]\nN=99999999999\n", "LAST", "N", "99999999999", INT_MAX},
        {"[LAST]\nN=-99999999999\n", "LAST", "N", "-99999999999", INT_MIN},
        {"[LAST]\nN=\n", "LAST", "N", "", 99},  // an empty value counts as no number
        {"[LAST]\nN=\"a b\"\n", "LAST", "N", "a b", 0},
        {"[LAST]\nN=' $ '\n", "LAST", "N", " $ ", 0},
        {"[LAST]\nN=\"x\n", "LAST", "N", "\"x", 0},
        {"[LAST]\nN=\"\n", "LAST", "N", "\"", 0},
        {"[LAST]\nN=1\nN=2\n", "LAST", "N", "1", 1},           // first key wins
        {"[LAST]\nA=1\n[LAST]\nN=2\n", "LAST", "N", "-", 99},  // first section only
        {"[LAST]\n;N=1\n  ; N=2\n", "LAST", "N", "-", 99},     // comments
        {"N=1\n[LAST]\n", "LAST", "N", "-", 99},               // outside any section
        {"[OTHER]\nN=1\n", "LAST", "N", "-", 99},
        {"[LAST]\nNAME\n", "LAST", "NAME", "-", 99},  // no "=": no key
        {"[LAST\nN=5", "LAST", "N", "5", 5},          // unclosed, no line end
        {"[LAST]\nN = a=b\n", "LAST", "N", "a=b", 0},
        {"\xEF\0\xFF[LAST]\x01\nN=1\n"s, "LAST", "N", "-", 99},  // bytes of no profile
        {"", "LAST", "N", "-", 99},
        // Blank lines, brackets and equals signs where no section or key is.
        {"\n\r\n \t\n[LAST]\r\n\r\nN=[1]\r\n", "LAST", "N", "[1]", 0},
        {"[LAST]\n; N=1 [OTHER]\n  N  =  2\n", "LAST", "N", "2", 2},
        {"[LAST]\nA=[OTHER]\nN=3\n", "LAST", "N", "3", 3},
        {"x [LAST]\nN=4\n", "LAST", "N", "-", 99},
        {std::string(100000, '\n') + "[LAST]\n" + std::string(100000, '\n') + "N=5", "LAST", "N",
         "5", 5},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        // The profile is built after the row's file is written; all rows share one folder and
        // write the same name again.
        const IniProfile profile(folder.Write("Hourgrid.INI", c.file));
        EXPECT_EQ(profile.GetString(c.section, c.key, "-"), c.text) << c.file;
        EXPECT_EQ(profile.GetInt(c.section, c.key, 99), c.number) << c.file;
    }
}

TEST(IniProfile, WithoutAReadableFileEveryKeyHasItsDefault) {
    test::TempFolder folder;
    const IniProfile missing(folder.File("Hourgrid.INI"));
    EXPECT_EQ(missing.GetString("LAST", "REPORT", ""), "");
    EXPECT_EQ(missing.GetInt("LAST", "ZEROSKIP1", 1), 1);

    // The path names a folder: reading gives the fallbacks, and SetString already refuses, before
    // any Save.
    IniProfile notAFile(folder.Path().string());
    EXPECT_EQ(notAFile.GetString("LAST", "REPORT", "none"), "none");
    EXPECT_FALSE(notAFile.SetString("LAST", "REPORT", "x"));
    EXPECT_FALSE(notAFile.Save());
    EXPECT_TRUE(fs::is_directory(folder.Path()));
}

// The flag written is the joint result of SetString and Save. In rows where it is false, after
// repeats before, because a refused change must leave the file as it was or still missing.
struct WriteCase {
    std::optional<std::string> before;  // nothing: no file
    std::string section;
    std::string key;
    std::string value;
    bool written;
    std::optional<std::string> after;
};

TEST(IniProfile, SettingOneKeyKeepsEveryOtherLine) {
    // Only the value is replaced, so "report = old" becomes "report = new" with its blanks kept. A
    // last line without a line end stays so when its own value changes, but gets one when a key is
    // added behind it: "A=1" becomes "A=1", LF, "B=2", LF. After a lone CR a bare LF would not do:
    // the two would read back as one CR LF, and the value would lose its CR.
    const std::vector<WriteCase> cases = {
        {std::nullopt, "LAST", "REPORT", "/data/a.rep", true, "[LAST]\nREPORT=/data/a.rep\n"},
        {"", "LAST", "ZEROSKIP1", "0", true, "[LAST]\nZEROSKIP1=0\n"},
        // The key's line changes, keeping its name as written; all else stays, CR LF included.
        {"; settings\r\n[last]\r\nreport = old\r\nPGM=p\r\n\r\n[OTHER]\r\nREPORT=o\r\n", "LAST",
         "REPORT", "new", true,
         "; settings\r\n[last]\r\nreport = new\r\nPGM=p\r\n\r\n[OTHER]\r\nREPORT=o\r\n"},
        // A new key goes after the section's last key, in the file's line ends.
        {"[LAST]\r\nREPORT=r\r\n\r\n; next\r\n[OTHER]\r\n", "LAST", "GROUP", "g", true,
         "[LAST]\r\nREPORT=r\r\nGROUP=g\r\n\r\n; next\r\n[OTHER]\r\n"},
        {"[LAST]\n", "LAST", "PGM", "t", true, "[LAST]\nPGM=t\n"},
        {"[LAST]", "LAST", "PGM", "t", true, "[LAST]\nPGM=t\n"},
        {"[LAST]\nA=1", "LAST", "B", "2", true, "[LAST]\nA=1\nB=2\n"},
        {"[LAST]\nA=1", "LAST", "A", "3", true, "[LAST]\nA=3"},
        // A last line ending in a lone CR keeps it: the line end put after it is CR LF.
        {"[LAST]\nCURRENCY SYMBOL= SY\r", "LAST", "ZEROSKIP1", "1", true,
         "[LAST]\nCURRENCY SYMBOL= SY\r\r\nZEROSKIP1=1\n"},
        {"X=SY\r", "LAST", "A", "1", true, "X=SY\r\r\n[LAST]\nA=1\n"},
        // A missing section is added at the end.
        {"[OTHER]\r\nX=1\r\n", "LAST", "REPORT NAME", "GR_TM001.REP", true,
         "[OTHER]\r\nX=1\r\n[LAST]\r\nREPORT NAME=GR_TM001.REP\r\n"},
        {"junk\x01\xFF", "LAST", "A", "1", true, "junk\x01\xFF\n[LAST]\nA=1\n"},
        // Only the first of two keys or sections of the same name is written.
        {"[LAST]\nA=1\nA=2\n[LAST]\nA=3\n", "LAST", "a", "9", true,
         "[LAST]\nA=9\nA=2\n[LAST]\nA=3\n"},
        {"[LAST]\nB=1\n[LAST]\nA=3\n", "LAST", "A", "9", true, "[LAST]\nB=1\nA=9\n[LAST]\nA=3\n"},
        {"[LAST]\nCURRENCY SYMBOL=$\n", "LAST", "CURRENCY SYMBOL", "", true,
         "[LAST]\nCURRENCY SYMBOL=\n"},
        // Line breaks, or text that would read back as another line, are refused.
        {"[LAST]\nA=1\n", "LAST", "A", "x\r\nB=2", false, "[LAST]\nA=1\n"},
        {"[LAST]\nA=1\n", "LAST", "A", "x\n", false, "[LAST]\nA=1\n"},
        {"[LAST]\nA=1\n", "LAST", "A\n", "x", false, "[LAST]\nA=1\n"},
        {"[LAST]\nA=1\n", "LAST", "A=B", "x", false, "[LAST]\nA=1\n"},
        {"[LAST]\nA=1\n", "LAST", " ", "x", false, "[LAST]\nA=1\n"},
        {"[LAST]\nA=1\n", "LA]ST", "A", "x", false, "[LAST]\nA=1\n"},
        {"[LAST]\nA=1\n", "", "A", "x", false, "[LAST]\nA=1\n"},
        {std::nullopt, "LAST\r", "A", "x", false, std::nullopt},
        // A new key after blank lines goes after the last key, not after the blank lines.
        {"\n\n[LAST]\nA=1\n\n\n", "LAST", "B", "2", true, "\n\n[LAST]\nA=1\nB=2\n\n\n"},
        {"\n\n", "LAST", "B", "2", true, "\n\n[LAST]\nB=2\n"},
    };
    for (const auto& c : cases) {
        // Each row has a fresh folder, since a file left by the row before would spoil the rows
        // that start with no file.
        test::TempFolder folder;
        const std::string path = folder.File("Shelfcount.INI");
        if (c.before) {
            folder.Write("Shelfcount.INI", *c.before);
        }
        IniProfile profile(path);
        // When SetString refuses, the && skips Save, so the comparison below also shows that
        // SetString itself wrote nothing.
        EXPECT_EQ(profile.SetString(c.section, c.key, c.value) && profile.Save(), c.written)
            << c.before.value_or("(none)");
        EXPECT_EQ(Contents(path), c.after) << c.before.value_or("(none)");
    }
}

TEST(IniProfile, SetValuesReadBackBeforeAndAfterTheSave) {
    test::TempFolder folder;
    IniProfile profile(folder.File("Hourgrid.INI"));
    ASSERT_TRUE(profile.SetString("LAST", "REPORT", "/home/shop/gr_tm001.rep"));
    ASSERT_TRUE(profile.SetInt("LAST", "ZEROSKIP1", 0));
    ASSERT_TRUE(profile.SetInt("LAST", "ZEROSKIP2", -12));
    // A byte above 7F has to come back as the same single byte, so the profile must not convert
    // texts to UTF-8.
    ASSERT_TRUE(profile.SetString("LAST", "CURRENCY SYMBOL", "\x80"));
    EXPECT_EQ(Contents(profile.Path()), std::nullopt) << "nothing is written before the save";
    ASSERT_TRUE(profile.Save());
    // The first is a copy of the profile that was set, the second is read anew from the disk; both
    // must give the same answers.
    for (const IniProfile& read : {profile, IniProfile(profile.Path())}) {
        EXPECT_EQ(read.GetString("last", "report", ""), "/home/shop/gr_tm001.rep");
        EXPECT_EQ(read.GetInt("LAST", "ZEROSKIP1", 1), 0);
        EXPECT_EQ(read.GetInt("LAST", "ZEROSKIP2", 1), -12);
        EXPECT_EQ(read.GetString("LAST", "CURRENCY SYMBOL", ""), "\x80");
    }
    // New keys stand in the order in which they were set, below a section line that the first of
    // them brought.
    EXPECT_EQ(Contents(profile.Path()),
              "[LAST]\nREPORT=/home/shop/gr_tm001.rep\nZEROSKIP1=0\nZEROSKIP2=-12\n"
              "CURRENCY SYMBOL=\x80\n");
}

TEST(IniProfile, AProfileThatCannotBeReplacedStaysAsItWas) {
    test::TempFolder folder;
    const std::string path = folder.Write("Hourgrid.INI", "[LAST]\nREPORT=a\n");
    // The folder stays writable, and on POSIX renaming a new file over a read-only one needs only
    // that, so Save has to heed the file's own mode to fail here.
    fs::permissions(path, fs::perms(0444));
    IniProfile profile(path);
    // Setting succeeds because it touches only the memory; the read-only file matters first at
    // Save.
    EXPECT_TRUE(profile.SetString("LAST", "REPORT", "b"));
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(Contents(path), "[LAST]\nREPORT=a\n");
    EXPECT_EQ(IniProfile(path).GetString("LAST", "REPORT", ""), "a");
}

TEST(IniProfile, WritingCreatesTheFolders) {
    test::TempFolder folder;
    // Neither config nor config/ecr exists yet, so Save has to make both levels.
    IniProfile profile(folder.File("config/ecr/Hourgrid.INI"));
    ASSERT_TRUE(profile.SetInt("LAST", "ZEROSKIP1", 1));
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(IniProfile(profile.Path()).GetInt("LAST", "ZEROSKIP1", 0), 1);
#ifndef _WIN32  // a Windows folder has no mode bits: it inherits the rights of its parent
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("config").c_str(), &info), 0);
    // The mask leaves the permission bits without the file type. The outer folder is looked at, so
    // 0700 must hold for each level made, not just the innermost.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
#endif
}

#ifdef _WIN32
TEST(IniProfile, TheProfileLivesInTheRoamingApplicationData) {
    const char* roaming = std::getenv("APPDATA");
    ASSERT_NE(roaming, nullptr);
    EXPECT_EQ(ProfilePathFor("Hourgrid"), std::string(roaming) + "\\Hourgrid.INI");
}
#else
TEST(IniProfile, TheProfileLivesInTheConfigurationFolder) {
    // HOME stays set for the whole test, while each block ends its XDG_CONFIG_HOME before the next
    // value is set.
    test::ScopedEnv home("HOME", "/home/shop");
    {
        test::ScopedEnv config("XDG_CONFIG_HOME", "/srv/cfg");
        EXPECT_EQ(ProfilePathFor("Hourgrid"), "/srv/cfg/Hourgrid.INI");
    }
    {
        // A relative folder does not count, as it would depend on where the program was started;
        // the path falls back to .config under HOME.
        test::ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
        EXPECT_EQ(ProfilePathFor("Shelfcount"), "/home/shop/.config/Shelfcount.INI");
    }
    test::ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(ProfilePathFor("Hourgrid"), "/home/shop/.config/Hourgrid.INI");
}
#endif

}  // namespace
}  // namespace ecr
