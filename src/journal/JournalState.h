#pragma once
// What the journal window keeps from one command to the next: the journal it was given, its
// language, the title line of the last load (the sheet's A1), the line being added, and the record
// the next load is to find again. The window owns it; the load and the sheet fill work on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "journal/JournalRecord.h"
#include "journal/RowNumberText.h"
#include "journal/TypeFilter.h"

namespace ecr::journal {

// The text of the row being added: at most the 40 bytes of a journal line.
struct CurrentLine {
    std::array<char, kJournalLineLength> bytes{};
    std::size_t length = 0;

    std::string_view Text() const { return std::string_view(bytes.data(), length); }
};

// The record a list showed at `row` under `filter` (row 0: the title row).
struct ListedRecord {
    TypeFilter filter;
    std::int64_t row = 0;
};

struct JournalState {
    std::string filePath;  // chosen at start-up, the same for the whole run
    int languageIndex = 0;
    // Formed by every load that opens the journal; empty until the first one.
    std::string journalTitleLine;
    CurrentLine currentLine;
    RowNumberText rowNumber;  // the decimal text of the last row number added
    // Set before a load: the record whose row in the new list the load is to tell in rowFound,
    // which it leaves empty where its filter does not list that record.
    std::optional<ListedRecord> recordToFind;
    std::optional<std::int64_t> rowFound;
};

}  // namespace ecr::journal
