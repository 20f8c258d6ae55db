#pragma once
// The per-language caption tables of the windows, one function per table, each holding the table
// whole. Columns are in the order the comments give; Captions.cpp pairs them with control ids.
#include "shell/TextTable.h"

namespace ecr::captions {

// Report window of Hourgrid and Shelfcount: controls 1, 3, 1006, 1003, 4, 5, 1004.
const TextTable<7>& ReportWindowTable();

// Report titles of Hourgrid and Shelfcount, titles of the file-association and settings dialogs.
const TextTable<4>& TitleTable();

// Settings dialog: button 2, check boxes 1004 and 1005, Hourgrid's currency label 1011,
// Shelfcount's descriptor box 1006.
const TextTable<5>& SettingsTable();

// File-association dialog: report-file label, Shelfcount's descriptor label, file-table label.
const TextTable<3>& FileAssociateTable();

// Tapescope's report window: title, buttons 4, 5, 2, 1020, 1019.
const TextTable<6>& JournalWindowTable();

// Tapescope's filter boxes 1021, 1005, 1006, ..., 1018.
const TextTable<15>& JournalFilterTable();

// Keytrail's report window: title, buttons 4, 2.
const TextTable<3>& KeytrailWindowTable();

}  // namespace ecr::captions
