#pragma once
// Which records of a journal file its list shows, in the memory of a bit per record: the bits are
// kept 64 to a word in file order, and for every 64 words the listed records before them, so that
// the record of any row is found without a table entry per row. One thread adds the records as it
// reads the file and publishes them now and then; others find records among those published.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/PublishedArray.h"

namespace ecr::journal {

class JournalIndex {
  public:
    // The writer's side: the next record of the file, listed or not. False, and nothing added,
    // when the index can take no more records (`mostListed` listed ones, or as many records as it
    // can hold).
    explicit JournalIndex(std::size_t mostListed) : mostListed_(mostListed) {}
    [[nodiscard]] bool Add(bool listed);
    // Makes the records added in whole words known to readers.
    void Publish();
    // Makes every record added known; nothing can be added after it.
    void Finish();

    // The readers' side: the listed records published.
    std::size_t Listed() const;
    // The record number (from 0) of the `listed`-th listed record (from 0), which is published.
    std::uint64_t RecordOf(std::size_t listed) const;
    // The next listed record after `record`, a listed one, where it is published.
    std::optional<std::uint64_t> NextListedAfter(std::uint64_t record) const;

  private:
    static constexpr std::size_t kWordsPerBlock = 64;

    [[nodiscard]] bool PutWord();

    std::size_t mostListed_;
    PublishedArray<std::uint64_t> words_;         // bit b of word w: record 64 w + b is listed
    PublishedArray<std::uint32_t> listedBefore_;  // per block of words, the listed records before
    std::uint64_t word_ = 0;                      // the bits of the word being filled
    int bits_ = 0;                                // in word_
    std::size_t listedWritten_ = 0;               // in the words appended
    std::size_t listedInWord_ = 0;
    bool finished_ = false;
    std::atomic<std::size_t> listedPublished_{0};
};

}  // namespace ecr::journal
