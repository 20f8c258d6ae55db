#pragma once
// The journal in a worksheet ("Export to Excel", "View on Excel"):
//   A1      the title line of the last load (empty before the first one)
//   A2:B2   empty, with a double thick bottom border
//   A3, ... the row number of each journal line, counting from 1, as a number
//   B3, ... the translated journal line as a text; bold when the register marked it with 0x14
// Column A is 4 wide and column B 40 once there is a data row. The rows are the records of the
// journal file as it is now that pass `filter`, in file order: the list's rows 1, 2, ... under
// the same filter.
#include "core/Progress.h"
#include "core/Sheet.h"
#include "core/UserMessages.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"

namespace ecr::journal {

// False after showing "FILE OPEN ERROR" when the journal cannot be opened; the workbook must then
// be neither shown nor saved. `progress` is told the bytes read and may stop the fill.
[[nodiscard]] bool FillJournalSheet(JournalState& state, const TypeFilter& filter, Sheet& sheet,
                                    UserMessages& messages, const Progress& progress = {});

}  // namespace ecr::journal
