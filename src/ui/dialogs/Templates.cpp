#include "ui/dialogs/Templates.h"

#include <iterator>

#include "ui/app/ProgramInfo.h"
#include "viewer/ControlIds.h"

namespace ecr::ui {

using K = ControlKind;

DialogTemplate AboutBox(const char* title, const char* productName, int buildLineY) {
    return {title,
            235,
            55,
            "MS Sans Serif",
            10,
            {
                {kNoId, K::Icon, "", 11, 17, 20, 20},
                {kNoId, K::Label, productName, 40, 10, 119, 8},
                // The suite's version, on the row of the build line.
                {kNoId, K::Label, "Version " ECR_VERSION, 40, 25, 90, 8},
                {AboutIds::kOk, K::DefaultButton, "OK", 178, 7, 50, 14},
                {AboutIds::kBuildLine, K::RightLabel, "", 132, buildLineY, 96, 8},
            }};
}

DialogTemplate AssociatedReportWindow(const char* title, const char* associateText) {
    return {
        title,
        222,
        279,
        "Courier New",
        12,
        {
            {AssociatedReportWindowIds::kClose, K::DefaultButton, "CLOSE", 176, 7, 41, 14},
            {AssociatedReportWindowIds::kPrint, K::Button, "PRINT", 131, 7, 41, 14},
            {AssociatedReportWindowIds::kList, K::List, "", 3, 45, 214, 229},
            {AssociatedReportWindowIds::kFileAssociate, K::Button, associateText, 4, 7, 79, 14},
            {AssociatedReportWindowIds::kExportText, K::Button, "Export to Text", 148, 26, 69, 14},
            {AssociatedReportWindowIds::kExportSheet, K::Button, "Export to Excel", 4, 26, 69, 14},
            {AssociatedReportWindowIds::kViewSheet, K::Button, "View on Excel", 76, 26, 69, 14},
            {AssociatedReportWindowIds::kSettings, K::Button, "SETTING", 86, 7, 41, 14},
        }};
}

DialogTemplate JournalWindow() {
    static const char* const kTypeCaptions[] = {
        "CASH",   "CHECK",          "MISC TEND",      "PERCENT",        "RA / PO",
        "RETURN", "CORRECT / VOID", "NOSALE",         "CANCEL",         "NEGATIVE",
        "REPORT", "PROGRAM SCAN",   "CHECK TRACKING", "CLERK INTERRUPT"};
    static_assert(std::size(kTypeCaptions) == JournalWindowIds::kTypeBoxCount);
    DialogTemplate window{
        "ELECTRONIC JOURNAL",
        390,
        297,
        "Courier New",
        9,
        {
            {kNoId, K::GroupFrame, "", 240, 25, 141, 181},
            {JournalWindowIds::kPrint, K::Button, "PRINT", 239, 239, 69, 22},
            {JournalWindowIds::kExit, K::Button, "EXIT", 239, 264, 142, 22},
            {JournalWindowIds::kCheckAll, K::CheckBox, "CHECK ALL", 239, 13, 106, 10},
            {JournalWindowIds::kList, K::NumberedList, "", 7, 10, 226, 280},
            {JournalWindowIds::kExportText, K::Button, "EXPORT TO TEXT", 312, 239, 69, 22},
            {JournalWindowIds::kViewSheet, K::Button, "View on Excel", 312, 211, 69, 24},
            {JournalWindowIds::kExportSheet, K::Button, "Export to Excel", 239, 213, 69, 23},
        }};
    for (int type = 0; type < JournalWindowIds::kTypeBoxCount; ++type) {
        window.controls.push_back({JournalWindowIds::kFirstTypeBox + type, K::CheckBox,
                                   kTypeCaptions[type], 248, 36 + 12 * type, 128, 10});
    }
    return window;
}

DialogTemplate KeytrailWindow() {
    return {"KEYTRAIL",
            241,
            290,
            "Courier New",
            9,
            {
                {KeytrailWindowIds::kPrint, K::Button, "PRINT", 47, 269, 91, 17},
                {KeytrailWindowIds::kExit, K::Button, "EXIT", 142, 269, 91, 17},
                {KeytrailWindowIds::kList, K::NumberedList, "", 7, 10, 226, 253},
            }};
}

DialogTemplate HourgridFileAssociate() {
    return {"FILE ASSOCIATE",
            302,
            154,
            "Courier New",
            10,
            {
                {HourgridFileAssociateIds::kReportLabel, K::Label, "Report File", 2, 2, 138, 8},
                {HourgridFileAssociateIds::kReportEdit, K::ReadOnlyEdit, "", 2, 12, 275, 14},
                {HourgridFileAssociateIds::kReportBrowse, K::Button, "...", 283, 14, 15, 14},
                {HourgridFileAssociateIds::kTimePeriodLabel, K::Label, "Time Period PGM File", 2,
                 34, 138, 8},
                {HourgridFileAssociateIds::kTimePeriodEdit, K::ReadOnlyEdit, "", 2, 45, 275, 14},
                {HourgridFileAssociateIds::kTimePeriodBrowse, K::Button, "...", 283, 47, 15, 14},
                {HourgridFileAssociateIds::kGroupLabel, K::Label, "Group File", 2, 69, 138, 8},
                {HourgridFileAssociateIds::kGroupEdit, K::ReadOnlyEdit, "", 2, 79, 275, 14},
                {HourgridFileAssociateIds::kGroupBrowse, K::Button, "...", 283, 81, 15, 14},
                {HourgridFileAssociateIds::kFileTableLabel, K::Label, "File Table", 2, 101, 134, 8},
                {HourgridFileAssociateIds::kFileTableEdit, K::ReadOnlyEdit, "", 2, 111, 275, 14},
                {HourgridFileAssociateIds::kFileTableBrowse, K::Button, "...", 283, 111, 15, 14},
                {HourgridFileAssociateIds::kOk, K::DefaultButton, "OK", 189, 134, 50, 14},
                {HourgridFileAssociateIds::kCancel, K::Button, "Cancel", 248, 134, 50, 14},
            }};
}

DialogTemplate ShelfcountFileAssociate() {
    return {
        "FILE ASSOCIATE",
        302,
        117,
        "Courier New",
        10,
        {
            {ShelfcountFileAssociateIds::kReportLabel, K::Label, "Report File", 2, 2, 138, 8},
            {ShelfcountFileAssociateIds::kReportEdit, K::ReadOnlyEdit, "", 2, 12, 275, 14},
            {ShelfcountFileAssociateIds::kReportBrowse, K::Button, "...", 283, 14, 15, 14},
            {ShelfcountFileAssociateIds::kDescriptorLabel, K::Label, "Descriptor File", 2, 33, 134,
             8},
            {ShelfcountFileAssociateIds::kDescriptorEdit, K::ReadOnlyEdit, "", 2, 43, 275, 14},
            {ShelfcountFileAssociateIds::kDescriptorBrowse, K::Button, "...", 283, 43, 15, 14},
            {ShelfcountFileAssociateIds::kFileTableLabel, K::Label, "File Table", 2, 66, 134, 8},
            {ShelfcountFileAssociateIds::kFileTableEdit, K::ReadOnlyEdit, "", 2, 76, 275, 14},
            {ShelfcountFileAssociateIds::kFileTableBrowse, K::Button, "...", 283, 76, 15, 14},
            {ShelfcountFileAssociateIds::kOk, K::DefaultButton, "OK", 189, 100, 50, 14},
            {ShelfcountFileAssociateIds::kCancel, K::Button, "Cancel", 248, 100, 50, 14},
        }};
}

DialogTemplate HourgridSettings() {
    return {"SETTING",
            196,
            69,
            "Courier New",
            11,
            {
                {HourgridSettingsIds::kZeroSkipScreenBox, K::CheckBox, "SKIP ZERO VALUE ON SCREEN",
                 8, 10, 121, 10},
                {HourgridSettingsIds::kZeroSkipExcelBox, K::CheckBox, "SKIP ZERO VALUE ON EXCEL", 8,
                 25, 121, 10},
                {HourgridSettingsIds::kCurrencyLabel, K::Label, "CURRENCY SYMBOL", 8, 44, 72, 8},
                {HourgridSettingsIds::kCurrencyEdit, K::Edit, "", 90, 43, 40, 12},
                {HourgridSettingsIds::kOk, K::DefaultButton, "OK", 139, 7, 50, 14},
                {HourgridSettingsIds::kCancel, K::Button, "Cancel", 139, 24, 50, 14},
            }};
}

// The currency controls are there but hidden: the stock report shows no currency.
DialogTemplate ShelfcountSettings() {
    return {"SETTING",
            196,
            58,
            "Courier New",
            11,
            {
                {ShelfcountSettingsIds::kZeroSkipScreenBox, K::CheckBox,
                 "SKIP ZERO VALUE ON SCREEN", 8, 10, 121, 10},
                {ShelfcountSettingsIds::kZeroSkipExcelBox, K::CheckBox, "SKIP ZERO VALUE ON EXCEL",
                 8, 25, 121, 10},
                {ShelfcountSettingsIds::kDescriptorBox, K::CheckBox,
                 "PLU REPORT HAS PLU DESCRIPTOR", 8, 40, 174, 10},
                {ShelfcountSettingsIds::kCurrencyLabel, K::Label, "CURRENCY SYMBOL", 8, 44, 72, 8,
                 false, true},
                {ShelfcountSettingsIds::kCurrencyEdit, K::Edit, "", 90, 43, 40, 12, false, true},
                {ShelfcountSettingsIds::kOk, K::DefaultButton, "OK", 139, 5, 50, 14},
                {ShelfcountSettingsIds::kCancel, K::Button, "Cancel", 139, 22, 50, 14},
            }};
}

const DialogTemplate& AboutTemplate(Program program) {
    return InfoFor(program).about;
}

const DialogTemplate& ReportTemplate(Program program) {
    return InfoFor(program).window;
}

const DialogTemplate& FileAssociateTemplate(Program program) {
    const ProgramInfo& info = InfoFor(program);
    return info.fileAssociate ? *info.fileAssociate : *AllProgramInfo().front().fileAssociate;
}

const DialogTemplate& SettingsTemplate(Program program) {
    const ProgramInfo& info = InfoFor(program);
    return info.settings ? *info.settings : *AllProgramInfo().front().settings;
}

}  // namespace ecr::ui
