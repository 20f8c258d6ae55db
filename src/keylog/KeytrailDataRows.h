#pragma once
// The key and event log as data: a row per entry of the list, with the entry's kind, its text
// and the fields it carries.
#include <array>

#include "core/DataRows.h"
#include "core/Progress.h"
#include "keylog/RecordSizes.h"

namespace ecr::keylog {

inline constexpr std::array<DataColumn, 9> kKeytrailDataColumns = JoinColumns(
    kFileColumn,
    std::array<DataColumn, 8>{{
        {"row_number", FieldType::Number, "the row's number, from 1", true},
        {"kind", FieldType::Text,
         "the entry's kind: function_key, key_link, nlu_key, "
         "second_nlu_key, sign_on, memory_clear, select_item, "
         "date_time, error, all_clear, power_fail, mode_change or "
         "unknown"},
        {"text", FieldType::Text, "the entry as listed"},
        {"key_code", FieldType::Number, "the entry's key code", true},
        {"clerk", FieldType::Number, "the clerk signed on (sign_on)", true},
        {"operand", FieldType::Number,
         "the operand, as the text shows it (memory_clear, "
         "select_item, error)",
         true},
        {"date_time", FieldType::Text, "the register's date and time, ISO 8601 (date_time)"},
        {"mode", FieldType::Text, "the mode: REG, REP, PGM or S (mode_change)"},
    }});

// Appends the rows to `rows`, made a chunk of entries at a time on rows.PartThreads() threads,
// in file order; the result is that of LoadKeytrail.
[[nodiscard]] bool FillKeytrailDataRows(const RecordSizes& sizes, int languageIndex, DataRows& rows,
                                        const Progress& progress = {});

}  // namespace ecr::keylog
