#pragma once
// The per-language caption tables of the windows, one function per table, each holding the table
// whole. Columns are in the order the comments give; Captions.cpp pairs them with control ids.
#include "core/TextTable.h"

namespace ecr::captions {

// Report window of Hourgrid and Shelfcount: close, file associate, settings, print, export and
// view the sheet, export text.
const TextTable<7>& ReportWindowTable();

// Report titles of Hourgrid and Shelfcount, titles of the file-association and settings dialogs.
const TextTable<4>& TitleTable();

// Settings dialog: Cancel, the two zero-skip boxes, Hourgrid's currency label, Shelfcount's
// descriptor box.
const TextTable<5>& SettingsTable();

// File-association dialog: report-file label, Shelfcount's descriptor label, file-table label.
const TextTable<3>& FileAssociateTable();

// Tapescope's report window: title, print, export text, exit, export and view the sheet.
const TextTable<6>& JournalWindowTable();

// Tapescope's filter boxes: "CHECK ALL", then the transaction types 0-13.
const TextTable<15>& JournalFilterTable();

// Keytrail's report window: title, print, exit.
const TextTable<3>& KeytrailWindowTable();

}  // namespace ecr::captions
