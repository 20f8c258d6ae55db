#pragma once
// The journal list: row 0 the title line, then one row per record of the journal file that
// passes the filter, in file order, numbered 1, 2, ... (the numbers count the rows shown, not the
// records). Column 0 holds the number, column 1 the translated line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Progress.h"
#include "core/ReportLines.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"

namespace ecr::journal {

// The window title of the language, a blank and its report word: "ELECTRONIC JOURNAL REPORT".
std::string JournalTitleLine(int languageIndex);

// Copies at most the first 40 bytes of `text`, fewer when a NUL comes first, into currentLine.
void SetLineText(JournalState& state, std::string_view text);

// Translates currentLine in place (0x14 to a blank, 0xAC to the euro sign 0x80) and puts it, with
// `number` in column 0, into a new last row of `list`. A load numbers its rows in the order it
// appends them to a list it started empty, so no row of the list carries `number` yet: the row
// is always the new last one. False when the list refused it (ReportLines::AppendRow).
[[nodiscard]] bool AppendJournalRow(JournalState& state, ReportLines& list, std::int64_t number);

// Rebuilds `list` (two columns) from the journal file with the types of `filter`, reading the
// whole file from its beginning, a row as each record is read. False when the file cannot be
// opened: the list then stays empty (not even the title row) and journalTitleLine keeps the
// title of the last load that opened it. `progress` is told the bytes read and may stop the
// load; the rows made until then stay, as they do when the list refuses a row (false then). The
// window selects row 0 afterwards when there is one.
// Where state.recordToFind is set, the load sets state.rowFound to that record's row in `list`
// when it lists it.
[[nodiscard]] bool LoadJournal(JournalState& state, const TypeFilter& filter, ReportLines& list,
                               const Progress& progress = {});

}  // namespace ecr::journal
