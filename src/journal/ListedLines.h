#pragma once
// The journal's records as the workbook and the data rows take them: the records of the file as
// it is now that pass the filter, in file order, each line cut at its NUL and translated.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"
#include "platform/RegisterFile.h"

namespace ecr::journal {

// The journal file; nothing after "FILE OPEN ERROR" when it cannot be opened.
[[nodiscard]] std::optional<RegisterFile> OpenJournalReported(const JournalState& state,
                                                              UserMessages& messages);

// Calls `visit` for every record of `file` that `filter` lists, with the record's type mask and
// whether its line held the register's double-width mark 0x14; the translated line is then in
// state.currentLine. `progress` is told the bytes read and may stop the walk.
using ListedLineVisit = std::function<void(std::uint16_t typeMask, bool doubleWidth)>;
void ForEachListedLine(RegisterFile& file, JournalState& state, const TypeFilter& filter,
                       const Progress& progress, const ListedLineVisit& visit);

}  // namespace ecr::journal
