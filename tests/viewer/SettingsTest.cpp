#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "core/Program.h"
#include "support/FileWatch.h"
#include "support/TempFolder.h"
#include "viewer/ApplyCommandLine.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"
#include "viewer/SettingsForReport.h"

namespace ecr {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Settings : public testing::Test {
  protected:
    IniProfile Profile() const { return IniProfile(profilePath_); }
    std::string ProfileText() const { return ReadText(profilePath_); }
    void WriteProfile(std::string_view text) { folder_.Write("Test.INI", text); }

    test::TempFolder folder_;
    std::string profilePath_ = folder_.File("Test.INI");
};

TEST_F(Settings, FirstStartWithoutProfileGivesDefaults) {
    for (Program program : {Program::Hourgrid, Program::Shelfcount}) {
        const FileAssociateSettings files(program, Profile());
        const DisplaySettings display(program, Profile());
        EXPECT_EQ(files.Remembered(), AssociatedFiles{});
        EXPECT_EQ(files.Edited(), AssociatedFiles{});
        EXPECT_EQ(display.Values(), (DisplaySwitches{1, 1, 1, ""}));
    }
    EXPECT_FALSE(std::filesystem::exists(profilePath_));
}

TEST_F(Settings, HourgridOkWritesItsKeysInOrder) {
    FileAssociateSettings files(Program::Hourgrid, Profile());
    files.Browsed(FileField::Report, "/data/GR_TM001.REP");
    files.Browsed(FileField::TimePeriod, "/data/time_per.pgm");
    files.Browsed(FileField::Group, "/data/group.pgm");
    files.Browsed(FileField::FileTable, "/data/file_tab.pgm");
    files.Browsed(FileField::Descriptor, "/data/plu.pgm");  // not a field of Hourgrid
    EXPECT_EQ(files.Remembered(), AssociatedFiles{});
    ASSERT_TRUE(files.Confirm());
    EXPECT_EQ(ProfileText(),
              "[LAST]\nREPORT=/data/GR_TM001.REP\nPGM=/data/time_per.pgm\n"
              "FILE TABLE=/data/file_tab.pgm\nGROUP=/data/group.pgm\nREPORT NAME=GR_TM001.REP\n");
    EXPECT_EQ(files.Remembered().reportName, "GR_TM001.REP");
    EXPECT_EQ(files.Remembered().descriptorFile, "");

    const FileAssociateSettings reread(Program::Hourgrid, Profile());
    EXPECT_EQ(reread.Remembered(), files.Remembered());
}

TEST_F(Settings, ShelfcountOkWritesItsKeysInOrder) {
    FileAssociateSettings files(Program::Shelfcount, Profile());
    files.Browsed(FileField::FileTable, "/d/filetab.dat");
    files.Browsed(FileField::Descriptor, "/d/plu.pgm");
    files.Browsed(FileField::Report, "/d/stock01.rep");
    files.Browsed(FileField::Group, "/d/group.pgm");  // not a field of Shelfcount
    ASSERT_TRUE(files.Confirm());
    EXPECT_EQ(ProfileText(),
              "[LAST]\nREPORT=/d/stock01.rep\nDESCRIPTOR=/d/plu.pgm\nFILE TABLE=/d/filetab.dat\n"
              "REPORT NAME=stock01.rep\n");
}

struct DialogCase {
    const char* dialog;
    // Makes the dialog's settings from the profile and gives back its OK.
    std::function<std::function<bool()>(const IniProfile&)> open;
};

// However many keys a dialog has and however long the profile is, making its settings reads the
// profile once, and OK reads it once more (as it is then) and replaces it once.
TEST_F(Settings, EachDialogReadsTheProfileOnceAndEachOkWritesItOnce) {
    const DialogCase cases[] = {
        {"Hourgrid's files",
         [](const IniProfile& profile) {
             auto files = std::make_shared<FileAssociateSettings>(Program::Hourgrid, profile);
             return std::function<bool()>([files] { return files->Confirm(); });
         }},
        {"Shelfcount's files",
         [](const IniProfile& profile) {
             auto files = std::make_shared<FileAssociateSettings>(Program::Shelfcount, profile);
             return std::function<bool()>([files] { return files->Confirm(); });
         }},
        {"Hourgrid's settings",
         [](const IniProfile& profile) {
             auto display = std::make_shared<DisplaySettings>(Program::Hourgrid, profile);
             return std::function<bool()>(
                 [display] { return display->Confirm(display->Values()); });
         }},
        {"Shelfcount's settings",
         [](const IniProfile& profile) {
             auto display = std::make_shared<DisplaySettings>(Program::Shelfcount, profile);
             return std::function<bool()>(
                 [display] { return display->Confirm(display->Values()); });
         }},
    };
    // A megabyte of blank lines before the section.
    WriteProfile(std::string(1 << 20, '\n') + "[LAST]\nREPORT=/d/GR_TM001.REP\nZEROSKIP1=0\n");
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        test::FileWatch watch(profilePath_);
        const std::function<bool()> ok = c.open(Profile());
        EXPECT_EQ(watch.Take(), (test::FileAccesses{1, 0}));
        ASSERT_TRUE(ok());
        EXPECT_EQ(watch.Take(), (test::FileAccesses{1, 1}));
    }
    EXPECT_EQ(Profile().GetString("LAST", "REPORT", ""), "/d/GR_TM001.REP");
    EXPECT_EQ(Profile().GetInt("LAST", "ZEROSKIP1", 1), 0);
}

TEST_F(Settings, CancelAfterBrowsingKeepsTheOldFilesAndProfile) {
    WriteProfile("[LAST]\r\nREPORT=/old/GR_TM001.REP\r\nREPORT NAME=GR_TM001.REP\r\n");
    FileAssociateSettings files(Program::Hourgrid, Profile());
    const AssociatedFiles before = files.Remembered();
    files.Browsed(FileField::Report, "/new/GR_TM002.REP");
    EXPECT_EQ(files.Edited().reportName, "GR_TM002.REP");
    files.Cancel();
    EXPECT_EQ(files.Remembered(), before);
    EXPECT_EQ(files.Edited(), before);
    EXPECT_EQ(files.Remembered().reportName, "GR_TM001.REP");
    EXPECT_EQ(ProfileText(), "[LAST]\r\nREPORT=/old/GR_TM001.REP\r\nREPORT NAME=GR_TM001.REP\r\n");
}

TEST_F(Settings, CommandLineFilesAreWrittenOnlyOnOk) {
    WriteProfile("[LAST]\nFILE TABLE=/old/file_tab.pgm\nDESCRIPTOR=/old/plu.pgm\n");
    const std::filesystem::path start = std::filesystem::current_path();
    FileAssociateSettings files(Program::Shelfcount, Profile());
    DisplaySettings display(Program::Shelfcount, Profile());
    const std::string folder = folder_.Path().string();
    const CommandLineOptions options =
        ScanCommandLine(Program::Shelfcount, "/usr/bin/Shelfcount -L9 -F" + folder +
                                                 " *-ft/new/filetab.dat*-f1/new/plu.pgm");
    EnterFolder(options);
    ApplyCommandLine(options, files, display);
    EXPECT_EQ(std::filesystem::current_path(), folder_.Path());
    std::filesystem::current_path(start);

    EXPECT_EQ(files.LanguageIndex(), 9);
    EXPECT_EQ(display.LanguageIndex(), 9);
    EXPECT_EQ(files.Folder(), folder);
    EXPECT_EQ(files.Remembered().fileTable, "/new/filetab.dat");
    EXPECT_EQ(files.Edited().fileTable, "/new/filetab.dat");
    EXPECT_EQ(files.Remembered().descriptorFile, "/new/plu.pgm");
    EXPECT_EQ(ProfileText(), "[LAST]\nFILE TABLE=/old/file_tab.pgm\nDESCRIPTOR=/old/plu.pgm\n");

    files.Cancel();  // the command line's values are the remembered ones for this run
    EXPECT_EQ(files.Edited().fileTable, "/new/filetab.dat");
    ASSERT_TRUE(files.Confirm());
    EXPECT_EQ(IniProfile(profilePath_).GetString("LAST", "FILE TABLE", ""), "/new/filetab.dat");
    EXPECT_EQ(IniProfile(profilePath_).GetString("LAST", "DESCRIPTOR", ""), "/new/plu.pgm");
}

TEST_F(Settings, FolderThatCannotBeEnteredIsStillStored) {
    const std::filesystem::path start = std::filesystem::current_path();
    FileAssociateSettings files(Program::Hourgrid, Profile());
    DisplaySettings display(Program::Hourgrid, Profile());
    const CommandLineOptions options =
        ScanCommandLine(Program::Hourgrid, "Hourgrid -FC:\\data -L1");
    EnterFolder(options);
    ApplyCommandLine(options, files, display);
    EXPECT_EQ(std::filesystem::current_path(), start);
    EXPECT_EQ(files.Folder(), "C:\\data -L1");
    EXPECT_EQ(files.LanguageIndex(), 1);
}

TEST_F(Settings, SettingsOkWritesSwitchesThenCurrency) {
    DisplaySettings shelf(Program::Shelfcount, Profile());
    ASSERT_TRUE(shelf.Confirm({1, 1, 0, ""}));
    EXPECT_EQ(ProfileText(),
              "[LAST]\nZEROSKIP1=1\nZEROSKIP2=1\nHASDESCRIPTOR=0\nCURRENCY SYMBOL=\n");
    EXPECT_EQ(DisplaySettings(Program::Shelfcount, Profile()).Values(),
              (DisplaySwitches{1, 1, 0, ""}));

    std::filesystem::remove(profilePath_);
    DisplaySettings hour(Program::Hourgrid, Profile());
    ASSERT_TRUE(hour.Confirm({0, 1, 1, "$"}));
    EXPECT_EQ(ProfileText(), "[LAST]\nZEROSKIP1=0\nZEROSKIP2=1\nCURRENCY SYMBOL=$\n");
}

// Shelfcount's record layout is the user's where the profile or the dialog's OK gives it; the
// option file's word read over it, or the default, is the register's.
TEST_F(Settings, TheRecordLayoutIsChosenByTheProfileOrTheDialog) {
    struct Case {
        const char* profile;
        bool optionFileRead;
        bool confirmed;
        bool chosen;
    };
    const Case cases[] = {
        {"", false, false, false},
        {"[LAST]\nHASDESCRIPTOR=\n", false, false, false},
        {"[LAST]\nHASDESCRIPTOR=0\n", false, false, true},
        {"[LAST]\nHASDESCRIPTOR=1\n", true, false, false},
        {"", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + (c.optionFileRead ? " option file" : "") +
                     (c.confirmed ? " OK" : ""));
        std::filesystem::remove(profilePath_);
        if (*c.profile != '\0') {
            WriteProfile(c.profile);
        }
        DisplaySettings display(Program::Shelfcount, Profile());
        if (c.optionFileRead) {
            display.SetHasDescriptor(0, false);
        }
        if (c.confirmed) {
            ASSERT_TRUE(display.Confirm(display.Values()));
        }
        EXPECT_EQ(display.HasDescriptorChosen(), c.chosen);
        EXPECT_EQ(SettingsForReport(FileAssociateSettings(Program::Shelfcount, Profile()), display)
                      .hasDescriptorChosen,
                  c.chosen);
    }
}

TEST_F(Settings, CurrencySymbolKeepsThreeCharacters) {
    DisplaySettings display(Program::Hourgrid, Profile());
    ASSERT_TRUE(display.Confirm({1, 1, 1,
                                 "\x80"
                                 "ABC"}));  // the euro sign and three letters
    EXPECT_EQ(display.Values().currencySymbol,
              "\x80"
              "AB");
    EXPECT_EQ(IniProfile(profilePath_).GetString("LAST", "CURRENCY SYMBOL", ""),
              "\u20AC"
              "AB");
    EXPECT_EQ(DisplaySettings(Program::Hourgrid, Profile()).Values().currencySymbol,
              "\x80"
              "AB");

    WriteProfile("[LAST]\nCURRENCY SYMBOL=DKKR\n");
    EXPECT_EQ(DisplaySettings(Program::Hourgrid, Profile()).Values().currencySymbol, "DKK");
}

TEST_F(Settings, CancelledSettingsChangeNothing) {
    WriteProfile("[LAST]\nZEROSKIP1=0\nCURRENCY SYMBOL=kr\n");
    const DisplaySettings display(Program::Hourgrid, Profile());
    EXPECT_EQ(display.Values(), (DisplaySwitches{0, 1, 1, "kr"}));
    EXPECT_EQ(ProfileText(), "[LAST]\nZEROSKIP1=0\nCURRENCY SYMBOL=kr\n");
}

TEST_F(Settings, MalformedProfileGivesDefaultsAndKeepsItsOtherLines) {
    const std::string garbage =
        "\x01\x02 binary\n=orphan\n[OTHER]\nZEROSKIP1=0\nREPORT=/x\nno equals sign\n";
    WriteProfile(garbage);
    DisplaySettings display(Program::Shelfcount, Profile());
    FileAssociateSettings files(Program::Shelfcount, Profile());
    EXPECT_EQ(display.Values(), (DisplaySwitches{1, 1, 1, ""}));
    EXPECT_EQ(files.Remembered(), AssociatedFiles{});
    ASSERT_TRUE(display.Confirm(display.Values()));
    const std::string text = ProfileText();
    EXPECT_EQ(text.substr(0, garbage.size()), garbage);
}

TEST_F(Settings, UnreadableProfileGivesDefaultsAndIsNotOverwritten) {
    WriteProfile("[LAST]\nZEROSKIP1=0\nREPORT=/r/GR_TM001.REP\n");
    ::chmod(profilePath_.c_str(), 0);
    if (::access(profilePath_.c_str(), R_OK) == 0) {
        GTEST_SKIP() << "permissions do not apply to this user";
    }
    DisplaySettings display(Program::Hourgrid, Profile());
    FileAssociateSettings files(Program::Hourgrid, Profile());
    EXPECT_EQ(display.Values(), (DisplaySwitches{1, 1, 1, ""}));
    EXPECT_EQ(files.Remembered().reportFile, "");
    EXPECT_FALSE(display.Confirm({0, 0, 1, "$"}));
    EXPECT_EQ(display.Values(), (DisplaySwitches{0, 0, 1, "$"}));
    ::chmod(profilePath_.c_str(), 0600);
    EXPECT_EQ(ProfileText(), "[LAST]\nZEROSKIP1=0\nREPORT=/r/GR_TM001.REP\n");
}

TEST_F(Settings, BothDialogsConfirmedGiveTheValueTheNextStartReads) {
    struct Case {
        Program program;
        DialogSettings reread;  // the program's fields as browsed and shown; the others default
    };
    const Case cases[] = {
        {Program::Hourgrid,
         {{"/d/GR_TM001.REP", "GR_TM001.REP", "/d/time_per.pgm", "/d/group.pgm", "",
           "/d/file_tab.pgm"},
          {0, 0, 1, "kr"}}},
        {Program::Shelfcount,
         {{"/d/GR_TM001.REP", "GR_TM001.REP", "", "", "/d/plu.pgm", "/d/file_tab.pgm"},
          {0, 0, 0, "kr"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.program)));
        std::filesystem::remove(profilePath_);
        FileAssociateSettings files(c.program, Profile());
        files.Browsed(FileField::Report, "/d/GR_TM001.REP");
        files.Browsed(FileField::TimePeriod, "/d/time_per.pgm");
        files.Browsed(FileField::Group, "/d/group.pgm");
        files.Browsed(FileField::Descriptor, "/d/plu.pgm");
        files.Browsed(FileField::FileTable, "/d/file_tab.pgm");
        ASSERT_TRUE(files.Confirm());
        DisplaySettings display(c.program, Profile());
        ASSERT_TRUE(display.Confirm({0, 0, 0, "kr"}));

        const DialogSettings reread = SettingsForReport(FileAssociateSettings(c.program, Profile()),
                                                        DisplaySettings(c.program, Profile()));
        EXPECT_EQ(reread, c.reread);
    }
}

TEST_F(Settings, ReportReadsTheRememberedValues) {
    WriteProfile(
        "[LAST]\nREPORT=/d/GR_TM001.REP\nREPORT NAME=GR_TM001.REP\nPGM=/d/time_per.pgm\n"
        "GROUP=/d/group.pgm\nFILE TABLE=/d/file_tab.pgm\nZEROSKIP2=0\nCURRENCY SYMBOL=$\n");
    FileAssociateSettings files(Program::Hourgrid, Profile());
    DisplaySettings display(Program::Hourgrid, Profile());
    files.SetLanguageIndex(5);
    files.SetFolder("/d");
    files.Browsed(FileField::Report, "/e/GR_TM009.REP");  // not confirmed
    const ReportSettings settings = SettingsForReport(files, display);
    EXPECT_EQ(settings.languageIndex, 5);
    EXPECT_EQ(settings.folder, "/d");
    EXPECT_EQ(settings.reportFile, "/d/GR_TM001.REP");
    EXPECT_EQ(settings.reportName, "GR_TM001.REP");
    EXPECT_EQ(settings.timePeriodFile, "/d/time_per.pgm");
    EXPECT_EQ(settings.groupFile, "/d/group.pgm");
    EXPECT_EQ(settings.fileTable, "/d/file_tab.pgm");
    EXPECT_EQ(settings.descriptorFile, "");
    EXPECT_EQ(settings.zeroSkipScreen, 1);
    EXPECT_EQ(settings.zeroSkipExcel, 0);
    EXPECT_EQ(settings.hasDescriptor, 1);
    EXPECT_EQ(settings.currencySymbol, "$");
}

}  // namespace
}  // namespace ecr
