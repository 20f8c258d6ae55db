#pragma once
// The key and event log as data: a row per entry of the list, with the entry's kind, its text
// and the fields it carries.
#include <array>

#include "core/DataRows.h"
#include "core/Progress.h"
#include "keylog/RecordSizes.h"

namespace ecr::keylog {

inline constexpr std::array<DataColumn, 9> kKeytrailDataColumns =
    JoinColumns(kFileColumn, std::array<DataColumn, 8>{{
                                 {"row_number", FieldType::Number},
                                 // function_key, key_link, nlu_key, second_nlu_key, sign_on,
                                 // memory_clear, select_item, date_time, error, all_clear,
                                 // power_fail, mode_change, unknown
                                 {"kind", FieldType::Text},
                                 {"text", FieldType::Text},
                                 {"key_code", FieldType::Number},  // every entry
                                 {"clerk", FieldType::Number},     // sign_on
                                 // memory_clear, select_item, error (as its text shows it)
                                 {"operand", FieldType::Number},
                                 {"date_time", FieldType::Text},  // date_time, ISO 8601
                                 {"mode", FieldType::Text},       // mode_change: REG, REP, PGM, S
                             }});

// Appends the rows to `rows`; the result is that of LoadKeytrail.
[[nodiscard]] bool FillKeytrailDataRows(const RecordSizes& sizes, int languageIndex, DataRows& rows,
                                        const Progress& progress = {});

}  // namespace ecr::keylog
