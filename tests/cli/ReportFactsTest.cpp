// What each of the four reports tells the windows and ecrreport about itself: caption, print
// header, dialog filters, workbook name and exports; and that a build in a folder without the
// register's files fails, clears the list and captions it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Program.h"
#include "grouptime/GroupTimeReport.h"
#include "journal/JournalReport.h"
#include "keylog/KeytrailReport.h"
#include "output/LineStore.h"
#include "stock/PluStockReport.h"
#include "support/InFolder.h"
#include "support/RecordedMessages.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// The four reports over the sample's file names in a folder /srv/register, in one language.
struct FourReports {
    // The body runs after the members are built, so the group and stock reports are made while
    // their settings still hold the defaults. What is set here, and what a test changes later,
    // reaches them only as long as they refer to the settings and do not copy them.
    explicit FourReports(int languageIndex) {
        for (ReportSettings* settings : {&groupSettings, &stockSettings}) {
            settings->languageIndex = languageIndex;
            settings->folder = "/srv/register";
        }
        groupSettings.reportFile = "/srv/register/GR_TM001.REP";
        groupSettings.reportName = "GR_TM001.REP";
        stockSettings.reportFile = "/srv/register/STOCK001.REP";
        stockSettings.reportName = "STOCK001.REP";
        journal.State().filePath = "/srv/register/ej_0001.rep";
        journal.State().languageIndex = languageIndex;
        // The inputs stay default ones; only the language is given.
        keytrail.SetInputs({}, languageIndex);
    }

    // The reference leads into this object and must not outlive it. Keytrail breaks out to the
    // return after the switch, so every path returns a report.
    Report& Of(Program program) {
        switch (program) {
            case Program::Hourgrid:
                return groupTime;
            case Program::Shelfcount:
                return stock;
            case Program::Tapescope:
                return journal;
            case Program::Keytrail:
                break;
        }
        return keytrail;
    }

    ReportSettings groupSettings;
    ReportSettings stockSettings;
    grouptime::GroupTimeReport groupTime{groupSettings};
    stock::PluStockReport stock{stockSettings};
    journal::JournalReport journal;
    keylog::KeytrailReport keytrail;
};

// One report in one language with what it should say of itself; an empty string expects an empty
// answer, as for the open filter of Hourgrid and Shelfcount.
struct FactsCase {
    const char* what;
    Program program;
    int languageIndex;
    const char* caption;
    const char* printHeader;
    // Filters are pairs of a label and a pattern, split by | and ended by ||: "Group
    // Report(*.txt)|*.txt|All file|*.*||" holds two pairs.
    const char* textFilter;
    const char* workbookFilter;
    const char* openFilter;
    // The report file's name without folder or extension: /srv/register/ej_0001.rep gives ej_0001.
    const char* workbookName;
    bool hasText;
    bool hasSheet;
};

// Between two languages of one report only the caption and print header change; the filters stay
// in English. Hourgrid and Shelfcount have the two leading blanks in the caption already, while
// Tapescope and Keytrail have them in the print header alone.
const FactsCase kFacts[] = {
    {"Hourgrid", Program::Hourgrid, 0, "  GROUP BY TIME PERIOD : GR_TM001.REP",
     "  GROUP BY TIME PERIOD : GR_TM001.REP", "Group Report(*.txt)|*.txt|All file|*.*||",
     "Group Report(*.xlsx)|*.xlsx|All file|*.*||", "", "GR_TM001", true, true},
    {"Hourgrid in Spanish", Program::Hourgrid, 1, "  GRUPOS POR HORAS : GR_TM001.REP",
     "  GRUPOS POR HORAS : GR_TM001.REP", "Group Report(*.txt)|*.txt|All file|*.*||",
     "Group Report(*.xlsx)|*.xlsx|All file|*.*||", "", "GR_TM001", true, true},
    {"Shelfcount", Program::Shelfcount, 0, "  PLU STOCK : STOCK001.REP",
     "  PLU STOCK : STOCK001.REP", "Stock Report(*.txt)|*.txt|All file|*.*||",
     "Stock Report(*.xlsx)|*.xlsx|All file|*.*||", "", "STOCK001", true, true},
    {"Shelfcount in Dutch", Program::Shelfcount, 2, "  PLU VOORRAAD : STOCK001.REP",
     "  PLU VOORRAAD : STOCK001.REP", "Stock Report(*.txt)|*.txt|All file|*.*||",
     "Stock Report(*.xlsx)|*.xlsx|All file|*.*||", "", "STOCK001", true, true},
    // The journal's workbook keeps the register's "PLU Report" filter.
    {"Tapescope", Program::Tapescope, 0, "ELECTRONIC JOURNAL", "  ELECTRONIC JOURNAL",
     "EJ Report(*.txt)|*.txt|All file|*.*||", "PLU Report(*.xlsx)|*.xlsx|All file|*.*||",
     "EJ Report(ej_*.rep)|ej_*.*|All Report(*.re?, *.frt)|*.re?; *.frt|All file|*.*||", "ej_0001",
     true, true},
    {"Tapescope in Spanish", Program::Tapescope, 1, "CINTA ELECTRONICA", "  CINTA ELECTRONICA",
     "EJ Report(*.txt)|*.txt|All file|*.*||", "PLU Report(*.xlsx)|*.xlsx|All file|*.*||",
     "EJ Report(ej_*.rep)|ej_*.*|All Report(*.re?, *.frt)|*.re?; *.frt|All file|*.*||", "ej_0001",
     true, true},
    // The key log is shown and printed only.
    {"Keytrail", Program::Keytrail, 0, "KEYTRAIL", "  KEYTRAIL", "", "", "", "", false, false},
};

TEST(ReportFacts, EachReportGivesItsOwn) {
    for (const FactsCase& c : kFacts) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, since the language is set in the constructor.
        FourReports reports(c.languageIndex);
        const Report& report = reports.Of(c.program);
        EXPECT_EQ(report.Caption(), c.caption);
        EXPECT_EQ(report.PrintHeader(), c.printHeader);
        EXPECT_EQ(report.Filters().textSave, c.textFilter);
        EXPECT_EQ(report.Filters().workbookSave, c.workbookFilter);
        EXPECT_EQ(report.Filters().open, c.openFilter);
        EXPECT_EQ(report.WorkbookName(), c.workbookName);
        EXPECT_EQ(report.HasTextExport(), c.hasText);
        EXPECT_EQ(report.HasSheetExport(), c.hasSheet);
    }
}

// Where the register's files are missing, each build fails and leaves an emptied list under the
// report's caption; only Hourgrid's workbook is made regardless, its loops ended by the message.
TEST(ReportFacts, ABuildWithoutTheRegisterFilesFailsAndCaptionsAnEmptiedList) {
    struct Case {
        Program program;
        int columns;
        std::vector<std::string> buildMessages;
        std::size_t linesLeft;  // the heading lines made before the stop
        bool sheetFilled;
        std::vector<std::string> sheetMessages;
    };
    const Case cases[] = {
        {Program::Hourgrid,
         1,
         {"FILE OPEN ERROR : file_tab.pgm"},
         2,
         true,
         {"FILE OPEN ERROR : file_tab.pgm"}},
        {Program::Shelfcount, 1, {}, 2, false, {}},
        {Program::Tapescope, 2, {}, 0, false, {"FILE OPEN ERROR"}},
        {Program::Keytrail, 2, {}, 0, false, {}},
    };
    test::TempFolder empty;
    const test::InFolder inside(empty.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.program)));
        FourReports reports(0);
        reports.groupSettings.reportFile = reports.groupSettings.reportName;
        reports.groupSettings.fileTable = "file_tab.pgm";
        reports.stockSettings.reportFile = reports.stockSettings.reportName;
        reports.journal.State().filePath = "ej_0001.rep";
        Report& report = reports.Of(c.program);
        LineStore lines(c.columns);
        lines.AppendRow("1", "a line of the last build");
        test::RecordedMessages messages;
        EXPECT_FALSE(report.Build(lines, messages, {}));
        EXPECT_EQ(messages.texts, c.buildMessages);
        EXPECT_EQ(lines.Caption(), report.Caption());
        EXPECT_EQ(lines.Count(), c.linesLeft);
        messages.texts.clear();
        test::RecordingSheet sheet;
        EXPECT_EQ(report.FillSheet(sheet, messages, {}), c.sheetFilled);
        EXPECT_EQ(messages.texts, c.sheetMessages);
    }
}

}  // namespace
}  // namespace ecr
