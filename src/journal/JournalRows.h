#pragma once
// The journal list over the journal file's bytes: the rows of LoadJournal (the title row 0, then
// the records the filter lists, numbered 1, 2, ...), kept as a JournalIndex and decoded from the
// file as they are asked for. One thread indexes the file while others read the rows indexed so
// far.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/LineSource.h"
#include "core/Progress.h"
#include "journal/JournalIndex.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"
#include "register/CachedFileReads.h"

namespace ecr::journal {

// What an index of the journal leaves for the window's state.
struct JournalListing {
    std::string titleLine;                 // JournalState::journalTitleLine
    std::optional<std::int64_t> rowFound;  // JournalState::rowFound
};

class JournalRows final : public LineSource {
  public:
    // The journal of `state` with no row indexed yet, holding at most `mostRows` rows; nothing
    // when the file cannot be opened.
    static std::unique_ptr<JournalRows> Open(const JournalState& state, std::size_t mostRows);

    // Indexes the file from its beginning with the types of `filter`, as LoadJournal lists them,
    // finding `toFind` as it does; the rows grow meanwhile. `progress` is told the bytes read and
    // may stop the indexing: the rows indexed until then stay. Once only.
    JournalListing Index(const TypeFilter& filter, const std::optional<ListedRecord>& toFind,
                         const Progress& progress);
    // Whether the index stopped because the list could keep no more rows.
    bool Refused() const { return refused_; }

    int Columns() const override { return 2; }
    std::size_t Count() const override { return 1 + index_.Listed(); }
    std::string_view Text(std::size_t row, int column = 0) const override;
    const std::string& Caption() const override { return caption_; }

  private:
    JournalRows(RegisterFile rows, RegisterFile indexed, const JournalState& state,
                std::size_t mostRows);

    std::uint64_t RecordOfRow(std::size_t row) const;

    // The indexing thread's.
    RegisterFile indexed_;
    bool refused_ = false;
    // Both sides'.
    JournalIndex index_;
    std::string titleLine_;
    std::string titleRow_;  // the title line cut and translated as row 0 shows it
    std::string caption_;
    // The reading thread's: the file, the row last found and its record, the texts of the row.
    mutable CachedFileReads rows_;
    mutable std::size_t lastRow_ = 0;
    mutable std::uint64_t lastRecord_ = 0;
    mutable std::array<char, 24> number_{};
    mutable CurrentLine line_;
};

}  // namespace ecr::journal
