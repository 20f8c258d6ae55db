#pragma once
// The control ids of the dialog templates, one table per template and program. A control keeps
// its id on screen (the widget's object name), and the caption tables and the windows address it
// by that id. Ids 1 and 2 are the dialog's OK and Cancel: Enter and Escape press them.
#include <array>

namespace ecr {

struct DialogButtonIds {
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
};

// Template 100: the about box of every program.
struct AboutIds : DialogButtonIds {
    static constexpr int kBuildLine = 1077;
};

// Template 102: the report window. Every program's holds the list.
struct ReportWindowIds : DialogButtonIds {
    static constexpr int kList = 1000;
};

// Template 102 of Hourgrid and Shelfcount.
struct AssociatedReportWindowIds : ReportWindowIds {
    static constexpr int kClose = kOk;
    static constexpr int kFileAssociate = 3;
    static constexpr int kExportSheet = 4;
    static constexpr int kViewSheet = 5;
    static constexpr int kPrint = 1003;
    static constexpr int kExportText = 1004;
    static constexpr int kSettings = 1006;
};

// Template 102 of Tapescope: the buttons and the fifteen filter boxes.
struct JournalWindowIds : ReportWindowIds {
    static constexpr int kExit = kCancel;
    static constexpr int kPrint = 4;
    static constexpr int kExportText = 5;
    static constexpr int kViewSheet = 1019;
    static constexpr int kExportSheet = 1020;
    static constexpr int kCheckAll = 1021;
    // The box of transaction type n is kFirstTypeBox + n, up to kLastTypeBox.
    static constexpr int kFirstTypeBox = 1005;
    static constexpr int kLastTypeBox = 1018;
    static constexpr int kTypeBoxCount = kLastTypeBox - kFirstTypeBox + 1;
    // "CHECK ALL", then the type boxes: the order of their caption table.
    static constexpr std::array<int, kTypeBoxCount + 1> kFilterBoxes = [] {
        std::array<int, kTypeBoxCount + 1> boxes{kCheckAll};
        for (int type = 0; type < kTypeBoxCount; ++type) {
            boxes[type + 1] = kFirstTypeBox + type;
        }
        return boxes;
    }();
};

// Template 102 of Keytrail.
struct KeytrailWindowIds : ReportWindowIds {
    static constexpr int kExit = kCancel;
    static constexpr int kPrint = 4;
};

// Template 129: the file-association dialog. Each path has a read-only edit field and a "..."
// button beside it.
struct FileAssociateIds : DialogButtonIds {
    static constexpr int kReportEdit = 1001;
    static constexpr int kReportBrowse = 1002;
    static constexpr int kFileTableEdit = 1007;
    static constexpr int kFileTableBrowse = 1008;
};

// Template 129 of Hourgrid.
struct HourgridFileAssociateIds : FileAssociateIds {
    static constexpr int kTimePeriodEdit = 1005;
    static constexpr int kTimePeriodBrowse = 1006;
    static constexpr int kGroupEdit = 1009;
    static constexpr int kGroupBrowse = 1010;
    static constexpr int kReportLabel = 1011;
    static constexpr int kTimePeriodLabel = 1012;
    static constexpr int kGroupLabel = 1013;
    static constexpr int kFileTableLabel = 1014;
};

// Template 129 of Shelfcount.
struct ShelfcountFileAssociateIds : FileAssociateIds {
    static constexpr int kDescriptorEdit = 1005;
    static constexpr int kDescriptorBrowse = 1006;
    static constexpr int kReportLabel = 1009;
    static constexpr int kDescriptorLabel = 1010;
    static constexpr int kFileTableLabel = 1011;
};

// Template 130: the settings dialog.
struct SettingsIds : DialogButtonIds {
    static constexpr int kZeroSkipScreenBox = 1004;
    static constexpr int kZeroSkipExcelBox = 1005;
    static constexpr int kCurrencyEdit = 1007;
};

// Template 130 of Hourgrid.
struct HourgridSettingsIds : SettingsIds {
    static constexpr int kCurrencyLabel = 1011;
};

// Template 130 of Shelfcount: the currency label and edit are there but hidden.
struct ShelfcountSettingsIds : SettingsIds {
    static constexpr int kDescriptorBox = 1006;
    static constexpr int kCurrencyLabel = 1009;
};

}  // namespace ecr
