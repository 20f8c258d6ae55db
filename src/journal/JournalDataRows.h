#pragma once
// The journal as data: a row per record that passes the filter, as the workbook's rows, with
// the row number (from 1), the translated line, the transaction types set in the record (0-13)
// and whether the register marked the line to print wide (0x14).
#include <array>

#include "core/DataRows.h"
#include "core/Progress.h"
#include "core/UserMessages.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"

namespace ecr::journal {

inline constexpr std::array<DataColumn, 5> kJournalDataColumns = JoinColumns(
    kFileColumn,
    std::array<DataColumn, 4>{{
        {"row_number", FieldType::Number, "the row's number, from 1", true},
        {"text", FieldType::Text, "the journal line as listed"},
        {"types", FieldType::NumberList, "the transaction types set in the record, 0-13"},
        {"wide", FieldType::Flag, "the register prints the line wide"},
    }});

// Appends the rows to `rows`. False after "FILE OPEN ERROR" when the journal cannot be opened;
// `progress` is told the bytes read and may stop the fill.
[[nodiscard]] bool FillJournalDataRows(JournalState& state, const TypeFilter& filter,
                                       DataRows& rows, UserMessages& messages,
                                       const Progress& progress = {});

}  // namespace ecr::journal
