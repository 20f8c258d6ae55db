// The electronic journal from a fuzzed journal file and type filter: the load into the window's
// two-column list, then the workbook, as "Export to Excel" fills it.
#include <charconv>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLayouts.h"
#include "FuzzSinks.h"
#include "journal/JournalLoad.h"
#include "journal/JournalRecord.h"
#include "journal/JournalSheet.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"
#include "output/LineStore.h"

// Checks the loader against facts that follow from the input alone: whether the file exists, how
// many whole records fit its size, the row numbering and the line width.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ecr;
    fuzz::FuzzInput input(data, size);
    fuzz::FolderInput folder = fuzz::WriteFolder(input, fuzz::kJournalLayout);
    journal::JournalState state;
    state.languageIndex = folder.options.Byte() % 12;
    state.filePath = fuzz::FolderPath("ej_0001.rep");
    journal::TypeFilter filter;
    // The cast keeps the bit pattern, so any 16-bit set of ticks can occur; -1 becomes 0xFFFF.
    filter.tickedTypes = static_cast<std::uint16_t>(folder.options.Signed16());

    LineStore lines(2);
    const bool loaded = journal::LoadJournal(state, filter, lines);
    fuzz::RequireCStringLines(lines);
    if (folder.Absent(0)) {
        fuzz::Require(!loaded && lines.Count() == 0, "rows of a journal that is not there");
    } else {
        // The division drops an incomplete last record. The extra one is row 0, required even
        // without records: a file shorter than one record must give exactly one row.
        const std::size_t records = folder.files[0].size() / journal::kJournalRecordSize;
        fuzz::Require(loaded && lines.Count() >= 1 && lines.Count() <= records + 1,
                      "rows that are not the journal's records");
        for (std::size_t row = 0; row < lines.Count(); ++row) {
            // 24 characters hold the 20 digits of the largest 64-bit row number. to_chars writes
            // no NUL, so the view takes its length from the returned end.
            char number[24];
            const auto end = std::to_chars(number, number + sizeof number, row).ptr;
            fuzz::Require(lines.Text(row, 0) == std::string_view(number, end - number),
                          "a row number out of order");
            // Row 0 is exempt from the width limit.
            fuzz::Require(row == 0 || lines.Text(row, 1).size() <= journal::kJournalLineLength,
                          "a journal line over 40 characters");
        }
    }

    fuzz::MessageSink messages("FILE OPEN ERROR");
    fuzz::NullSheet sheet;
    // Success must depend on the file alone, whatever the filter ticks.
    const bool filled = journal::FillJournalSheet(state, filter, sheet, messages);
    fuzz::Require(filled == !folder.Absent(0), "a workbook unlike the journal");
    return 0;
}
