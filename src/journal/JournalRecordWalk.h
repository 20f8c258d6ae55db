#pragma once
// The walk of a journal load: every record of the file in file order, each with whether the
// filter lists it, and the row of the record to find again where the filter lists it.
#include <cstdint>
#include <optional>

#include "core/Progress.h"
#include "journal/JournalRecord.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"
#include "platform/RegisterFile.h"
#include "register/WholeRecords.h"

namespace ecr::journal {

// Calls `visit(record, listed)` for every record of `file` until it is false. Where `toFind` is
// set, `rowFound` becomes that record's row (the title row 0, the listed records 1, 2, ...) when
// `filter` lists it. `progress` is told the bytes read and may stop the walk.
template <typename Visit>
void WalkJournalRecords(RegisterFile& file, const TypeFilter& filter,
                        const std::optional<ListedRecord>& toFind, const Progress& progress,
                        std::optional<std::int64_t>& rowFound, Visit&& visit) {
    // The rows the record to find lay under, counted down to it.
    std::int64_t rowsBefore = toFind ? toFind->row : 0;
    if (toFind && rowsBefore == 0) {
        rowFound = 0;
    }
    std::int64_t nextRow = 1;
    WholeRecordReader reader(file, kJournalRecordSize, progress);
    while (const unsigned char* record = reader.Next()) {
        const std::uint16_t mask = RecordTypeMask(record);
        const bool listed = PassesFilter(filter, mask);
        if (rowsBefore > 0 && PassesFilter(toFind->filter, mask) && --rowsBefore == 0 && listed) {
            rowFound = nextRow;
        }
        if (!visit(record, listed)) {
            return;
        }
        nextRow += listed ? 1 : 0;
    }
}

}  // namespace ecr::journal
