#include "viewer/Captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ecr {
namespace {

std::vector<int> Ids(const WindowCaptions& captions) {
    std::vector<int> ids;
    for (const Caption& caption : captions.controls) {
        ids.push_back(caption.controlId);
    }
    return ids;
}

std::string TextOf(const WindowCaptions& captions, int controlId) {
    for (const Caption& caption : captions.controls) {
        if (caption.controlId == controlId) {
            return caption.text;
        }
    }
    return "<not captioned>";
}

TEST(Captions, ReportWindowsCaptionTheirControlsInTableOrder) {
    const WindowCaptions shelf = ReportWindowCaptions(Program::Shelfcount, 11);
    EXPECT_FALSE(shelf.title);
    EXPECT_EQ(Ids(shelf), (std::vector<int>{1, 3, 1006, 1003, 4, 5, 1004}));
    EXPECT_EQ(TextOf(shelf, 5), "N\xC4YT?EXCELISS?");
    EXPECT_EQ(TextOf(shelf, 1004), "VIE TEKSTIN?");
    EXPECT_EQ(TextOf(ReportWindowCaptions(Program::Hourgrid, 9), 3), "V\xC6LG STIER");

    const WindowCaptions journal = ReportWindowCaptions(Program::Tapescope, 5);
    EXPECT_EQ(journal.title, "JORNAL ELECTRONICO");
    EXPECT_EQ(Ids(journal),
              (std::vector<int>{4,    5,    2,    1020, 1019, 1021, 1005, 1006, 1007, 1008,
                                1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018}));
    EXPECT_EQ(TextOf(journal, 1010),
              "DEVOLU\xC7\xD5"
              "ES ");
    EXPECT_EQ(TextOf(journal, 1018), "INTERRUP-EMPREG.");
    EXPECT_EQ(TextOf(ReportWindowCaptions(Program::Tapescope, 3), 1006), "CHECK TRANSACTION");
    EXPECT_EQ(TextOf(ReportWindowCaptions(Program::Tapescope, 0), 1006), "CHEQUE TRANSACTION");

    const WindowCaptions keytrail = ReportWindowCaptions(Program::Keytrail, 9);
    EXPECT_EQ(keytrail.title, "LOG FIL");
    EXPECT_EQ(Ids(keytrail), (std::vector<int>{4, 2}));
    EXPECT_EQ(TextOf(keytrail, 2), "LUK");
}

TEST(Captions, FileAssociateLabelsDependOnTheProgram) {
    const WindowCaptions hour = FileAssociateCaptions(Program::Hourgrid, 9);
    EXPECT_EQ(hour.title, "V\xC6LG STIER");
    EXPECT_EQ(Ids(hour), (std::vector<int>{1, 2, 1011, 1014}));
    EXPECT_EQ(TextOf(hour, 1), "OK");
    EXPECT_EQ(TextOf(hour, 2), "LUK");
    EXPECT_EQ(TextOf(hour, 1014), "STI TIL TAB FIL");

    const WindowCaptions shelf = FileAssociateCaptions(Program::Shelfcount, 8);
    EXPECT_EQ(shelf.title, "BERICHTE AUSW\xC4HLEN");
    EXPECT_EQ(Ids(shelf), (std::vector<int>{1, 2, 1009, 1010, 1011}));
    EXPECT_EQ(TextOf(shelf, 1010), "BERICHTSTEXT-DATEI");
    EXPECT_EQ(TextOf(shelf, 1011), "File Table");

    EXPECT_EQ(FileAssociateCaptions(Program::Hourgrid, 1).title, "Asociaci\xF3n de Ficheros");
}

TEST(Captions, SettingsEndWithTheProgramsOwnControl) {
    const WindowCaptions hour = SettingsCaptions(Program::Hourgrid, 11);
    EXPECT_EQ(hour.title, "SETTING");
    EXPECT_EQ(Ids(hour), (std::vector<int>{1, 2, 1004, 1005, 1011}));
    EXPECT_EQ(TextOf(hour, 1004), "OHITA NOLLA-ARVO N\xC4YT?L?");
    EXPECT_EQ(TextOf(hour, 1011), "VALUUTTA SYMB");

    const WindowCaptions shelf = SettingsCaptions(Program::Shelfcount, 9);
    EXPECT_EQ(shelf.title, "INDSTIL");
    EXPECT_EQ(Ids(shelf), (std::vector<int>{1, 2, 1004, 1005, 1006}));
    EXPECT_EQ(TextOf(shelf, 1006), "PLU RAPPORT VISER PLU TEKST");
}

TEST(Captions, ProgramsWithoutDialogsGetNothing) {
    for (Program program : {Program::Tapescope, Program::Keytrail}) {
        EXPECT_FALSE(FileAssociateCaptions(program, 0).title);
        EXPECT_TRUE(FileAssociateCaptions(program, 0).controls.empty());
        EXPECT_TRUE(SettingsCaptions(program, 0).controls.empty());
    }
}

TEST(Captions, LanguageOutsideTheTableReadsRowZero) {
    EXPECT_EQ(TextOf(ReportWindowCaptions(Program::Hourgrid, 12), 1), "CANCEL");
    EXPECT_EQ(ReportWindowCaptions(Program::Tapescope, -3).title, "ELECTRONIC JOURNAL");
}

}  // namespace
}  // namespace ecr
