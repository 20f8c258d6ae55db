// The windows of Hourgrid and Shelfcount driven as a user would: the file association at start,
// File Associate and SETTING afterwards, the profile they leave.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <filesystem>

#include "CommandLineWindowTest.h"
#include "UiTestSupport.h"
#include "grouptime/GroupReport.h"
#include "sample/Bytes.h"
#include "sample/Sample.h"
#include "ui/window/HourgridDialog.h"
#include "ui/window/ShelfcountDialog.h"

namespace ecr::test {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

class AssociatedReportWindowTest : public CommandLineWindowTest {
  protected:
    AssociatedReportWindowTest() { sample::WriteSample(folder_.Path(), {}); }

    std::string InFolder(const char* name) const { return folder_.File(name); }

    ui::WindowServices Services(const std::string& program, const std::string& options) {
        return {"/opt/ecr/" + program + " " + options, &chooser_, &messages_, {}};
    }

    // Browses the three files of Hourgrid's report (the file table comes from "-ft") and
    // confirms.
    ModalScript::Action ChooseHourgridFilesAndConfirm() {
        chooser_.Answer(InFolder("GR_TM001.REP"));
        chooser_.Answer(InFolder("time_per.pgm"));
        chooser_.Answer(InFolder("group.pgm"));
        return [](QDialog& dialog) {
            Click(dialog, 1002);
            Click(dialog, 1006);
            Click(dialog, 1010);
            Click(dialog, 1);
        };
    }
};

TEST_F(AssociatedReportWindowTest, HourgridConfirmedAtStartLoadsTheReportInItsLanguage) {
    const std::string options =
        "-L9*-F" + folder_.Path().string() + "*-ft" + InFolder("file_tab.pgm");
    ui::HourgridDialog window(Services("Hourgrid", options));
    QString dialogTitle;
    QString reportLabel;
    QString fileTableShown;
    bool editsReadOnly = false;
    ModalScript script({[&](QDialog& dialog) {
        dialogTitle = dialog.windowTitle();
        reportLabel = dialog.findChild<QWidget*>("1011")->property("text").toString();
        auto* fileTable = dialog.findChild<QLineEdit*>("1007");
        fileTableShown = fileTable->text();
        editsReadOnly =
            fileTable->isReadOnly() && dialog.findChild<QLineEdit*>("1001")->isReadOnly();
        ChooseHourgridFilesAndConfirm()(dialog);
    }});

    ASSERT_TRUE(window.Initialise());
    window.show();
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(dialogTitle, "VÆLG STIER");
    EXPECT_EQ(reportLabel, "STI TIL RAPPORT");
    EXPECT_EQ(fileTableShown, Q(InFolder("file_tab.pgm")));
    EXPECT_TRUE(editsReadOnly);
    ASSERT_EQ(chooser_.Requests().size(), 3u);
    EXPECT_EQ(chooser_.Requests()[0].folder, folder_.Path().string());
    EXPECT_EQ(chooser_.Requests()[2].filter,
              "GROUP PGM(group.pgm)|group.pgm|All PGM(*.pgm)|*.pgm|All file|*.*||");

    EXPECT_EQ(window.ControlText(1), "LUK");
    EXPECT_EQ(window.ControlText(3), "VÆLG STIER");
    EXPECT_EQ(window.ControlText(1006), "INDSTIL");
    EXPECT_EQ(window.windowTitle(), WindowTitle("Hourgrid", folder_.Path()));
    EXPECT_EQ(window.LoadTimer().interval(), 100);
    EXPECT_TRUE(window.LoadTimer().isActive());
    EXPECT_EQ(std::filesystem::current_path(), folder_.Path());

    ASSERT_TRUE(WaitForLoad(window));
    EXPECT_EQ(window.windowTitle(),
              WindowTitle("  VGR PR. TIDSZONE : GR_TM001.REP", folder_.Path()));
    LineStore expected;
    grouptime::GroupReportState state;
    ASSERT_TRUE(grouptime::RebuildReport(window.Settings(), expected, messages_, state));
    ASSERT_GT(expected.Count(), 10u);
    const std::vector<QString> shown = ListTexts(window);
    ASSERT_EQ(shown.size(), expected.Count());
    EXPECT_EQ(shown.front(), Q(std::string(expected.Text(0))));
    EXPECT_TRUE(messages_.texts.empty());

    const std::string profile = environment_.Profile("Hourgrid");
    EXPECT_NE(profile.find("REPORT=" + InFolder("GR_TM001.REP")), std::string::npos);
    EXPECT_NE(profile.find("FILE TABLE=" + InFolder("file_tab.pgm")), std::string::npos);
    EXPECT_NE(profile.find("REPORT NAME=GR_TM001.REP"), std::string::npos);
}

TEST_F(AssociatedReportWindowTest, HourgridCancelledAtStartWaitsForFileAssociate) {
    ui::HourgridDialog window(Services("Hourgrid", "-F" + folder_.Path().string()));
    {
        ModalScript script({[](QDialog& dialog) { Click(dialog, 2); }});
        ASSERT_TRUE(window.Initialise());
        EXPECT_EQ(script.Opened(), 1);
    }
    window.show();
    EXPECT_FALSE(window.LoadTimer().isActive());
    EXPECT_EQ(window.List().Model().rowCount(), 0);
    EXPECT_EQ(window.windowTitle(), WindowTitle("Hourgrid", folder_.Path()));
    EXPECT_EQ(environment_.Profile("Hourgrid"), "");

    // Browsing and then Cancel keeps nothing of the browse.
    chooser_.Answer(InFolder("GR_TM001.REP"));
    {
        ModalScript script({[](QDialog& dialog) {
            Click(dialog, 1002);
            Click(dialog, 2);
        }});
        Click(window, 3);
    }
    EXPECT_EQ(window.Settings().reportFile, "");
    EXPECT_EQ(window.List().Model().rowCount(), 0);

    chooser_.Answer(InFolder("file_tab.pgm"));
    QString reportShownAgain = "unset";
    {
        const ModalScript::Action choose = ChooseHourgridFilesAndConfirm();
        ModalScript script({[&](QDialog& dialog) {
            reportShownAgain = dialog.findChild<QLineEdit*>("1001")->text();
            Click(dialog, 1008);
            choose(dialog);
        }});
        Click(window, 3);
    }
    EXPECT_EQ(reportShownAgain, "");
    EXPECT_FALSE(window.LoadTimer().isActive()) << "File Associate rebuilds at once";
    EXPECT_GT(window.List().Model().rowCount(), 10);
    EXPECT_EQ(window.windowTitle(),
              WindowTitle("  GROUP BY TIME PERIOD : GR_TM001.REP", folder_.Path()));
}

TEST_F(AssociatedReportWindowTest, HourgridSettingsRebuildOnOkAndChangeNothingOnCancel) {
    ui::HourgridDialog window(Services("Hourgrid", "-F" + folder_.Path().string()));
    chooser_.Answer(InFolder("file_tab.pgm"));
    const ModalScript::Action choose = ChooseHourgridFilesAndConfirm();
    {
        ModalScript script({[&](QDialog& dialog) {
            Click(dialog, 1008);
            choose(dialog);
        }});
        ASSERT_TRUE(window.Initialise());
    }
    window.show();
    ASSERT_TRUE(WaitForLoad(window));
    const std::vector<QString> before = ListTexts(window);

    int maxLength = 0;
    QString typed;
    {
        ModalScript script({[&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "SETTING");
            EXPECT_TRUE(dialog.findChild<QCheckBox*>("1004")->isChecked());
            auto* currency = dialog.findChild<QLineEdit*>("1007");
            maxLength = currency->maxLength();
            currency->insert("EURO");
            typed = currency->text();
            Click(dialog, 1);
        }});
        Click(window, 1006);
    }
    EXPECT_EQ(maxLength, 3);
    EXPECT_EQ(typed, "EUR");
    EXPECT_EQ(window.Settings().currencySymbol, "EUR");
    const std::vector<QString> after = ListTexts(window);
    EXPECT_NE(after, before);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [](const QString& line) { return line.contains("EUR"); }));
    EXPECT_NE(environment_.Profile("Hourgrid").find("CURRENCY SYMBOL=EUR"), std::string::npos);

    {
        ModalScript script({[](QDialog& dialog) {
            dialog.findChild<QCheckBox*>("1004")->click();
            dialog.findChild<QLineEdit*>("1007")->setText("$");
            Click(dialog, 2);
        }});
        Click(window, 1006);
    }
    EXPECT_EQ(window.Settings().zeroSkipScreen, 1);
    EXPECT_EQ(window.Settings().currencySymbol, "EUR");
    EXPECT_EQ(ListTexts(window), after);

    bool tickedAgain = false;
    QString currencyAgain;
    {
        ModalScript script({[&](QDialog& dialog) {
            tickedAgain = dialog.findChild<QCheckBox*>("1004")->isChecked();
            currencyAgain = dialog.findChild<QLineEdit*>("1007")->text();
            Click(dialog, 2);
        }});
        Click(window, 1006);
    }
    EXPECT_TRUE(tickedAgain);
    EXPECT_EQ(currencyAgain, "EUR");
}

TEST_F(AssociatedReportWindowTest, ShelfcountWithoutFileListShowsNoDialogButLaterReports) {
    std::filesystem::remove(folder_.Path() / "1000.dat");
    ui::ShelfcountDialog window(Services("Shelfcount", "-L8*-F" + folder_.Path().string()));
    {
        ModalScript script({});
        ASSERT_TRUE(window.Initialise());
        EXPECT_EQ(script.Opened(), 0);
    }
    window.show();
    EXPECT_FALSE(window.LoadTimer().isActive());
    EXPECT_EQ(window.ControlText(1), "ABBRUCH");
    EXPECT_EQ(window.ControlText(3), "BERICHTE ANZEIGEN");
    EXPECT_GT(window.List().columnWidth(0), 0);

    chooser_.Answer(InFolder("STOCK001.REP"));
    {
        ModalScript script({[](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "BERICHTE AUSWÄHLEN");
            Click(dialog, 1002);
            Click(dialog, 1);
        }});
        Click(window, 3);
    }
    EXPECT_EQ(window.windowTitle(),
              WindowTitle("  ARTIKEL-BESTAND : STOCK001.REP", folder_.Path()));
    EXPECT_GT(window.List().Model().rowCount(), 5);
}

TEST_F(AssociatedReportWindowTest, ShelfcountTakesOptionFileAndDescriptorFileAtStart) {
    sample::WriteFile(folder_.Path() / "SMODE_OPT.PGM", sample::Bytes{0xF7});
    const std::string options = "-F" + folder_.Path().string() + "*-f1" + InFolder("plu.pgm");
    ui::ShelfcountDialog window(Services("Shelfcount", options));
    QString descriptorShown;
    {
        ModalScript script({[&](QDialog& dialog) {
            descriptorShown = dialog.findChild<QLineEdit*>("1005")->text();
            Click(dialog, 2);
        }});
        ASSERT_TRUE(window.Initialise());
    }
    EXPECT_EQ(descriptorShown, Q(InFolder("plu.pgm")));
    EXPECT_EQ(window.Settings().hasDescriptor, 0);
    EXPECT_FALSE(window.Settings().hasDescriptorChosen) << "the register's word, not the user's";
    EXPECT_EQ(window.LoadTimer().interval(), 200);

    bool descriptorTicked = true;
    bool currencyHidden = false;
    {
        ModalScript script({[&](QDialog& dialog) {
            descriptorTicked = dialog.findChild<QCheckBox*>("1006")->isChecked();
            currencyHidden = dialog.findChild<QLineEdit*>("1007")->isHidden();
            dialog.findChild<QCheckBox*>("1006")->click();
            Click(dialog, 1);
        }});
        Click(window, 1006);
    }
    EXPECT_FALSE(descriptorTicked);
    EXPECT_TRUE(currencyHidden);
    EXPECT_EQ(window.Settings().hasDescriptor, 1);
    EXPECT_TRUE(window.Settings().hasDescriptorChosen) << "the dialog's OK is the user's choice";
    const std::string profile = environment_.Profile("Shelfcount");
    EXPECT_NE(profile.find("HASDESCRIPTOR=1"), std::string::npos);
    EXPECT_NE(profile.find("ZEROSKIP2=1"), std::string::npos);
}

}  // namespace
}  // namespace ecr::test
