/*
 * Builds journal bytes from short text and type pairs, and turns a loaded list back into plain
 * pairs that a test can compare in one step.
 */
#pragma once
// Journal records for the tests, written byte by byte.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal/JournalState.h"
#include "journal/TypeFilter.h"
#include "output/LineStore.h"
#include "sample/Bytes.h"
#include "sample/JournalSample.h"

namespace ecr::test {

// The text is a view and is not owned, so the characters must live until JournalOf has copied them
// into the bytes.
struct JournalLine {
    std::string_view text;
    int typeMask;
};

inline sample::Bytes JournalOf(const std::vector<JournalLine>& lines) {
    sample::Bytes bytes;
    for (const JournalLine& line : lines) {
        sample::AppendJournalRecord(bytes, line.text, line.typeMask);
    }
    return bytes;
}

// Column 0 and column 1 of every row.
inline std::vector<std::pair<std::string, std::string>> Rows(const LineStore& list) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        rows.emplace_back(list.Text(i, 0), list.Text(i, 1));
    }
    return rows;
}

}  // namespace ecr::test
