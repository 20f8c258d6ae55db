#include "journal/JournalIndex.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace ecr::journal {
namespace {

// The position of the `n`-th set bit (from 0) of `word`, which has more than `n`.
int NthSetBit(std::uint64_t word, std::size_t n) {
    for (; n > 0; --n) {
        word &= word - 1;
    }
    return std::countr_zero(word);
}

}  // namespace

bool JournalIndex::Add(bool listed) {
    if (finished_ ||
        (listed && (listedWritten_ + listedInWord_ >= mostListed_ ||
                    listedWritten_ + listedInWord_ >= std::numeric_limits<std::uint32_t>::max()))) {
        return false;
    }
    if (bits_ == 64 && !PutWord()) {
        return false;
    }
    if (listed) {
        word_ |= std::uint64_t{1} << bits_;
        ++listedInWord_;
    }
    ++bits_;
    return true;
}

bool JournalIndex::PutWord() {
    if (words_.Written() % kWordsPerBlock == 0 &&
        !listedBefore_.Append(static_cast<std::uint32_t>(listedWritten_))) {
        return false;
    }
    if (!words_.Append(word_)) {
        return false;
    }
    listedWritten_ += listedInWord_;
    word_ = 0;
    bits_ = 0;
    listedInWord_ = 0;
    return true;
}

void JournalIndex::Publish() {
    words_.Publish();
    listedBefore_.Publish();
    listedPublished_.store(listedWritten_, std::memory_order_release);
}

void JournalIndex::Finish() {
    // A last word that finds no room leaves its records out, as Add would have.
    if (!finished_ && bits_ > 0) {
        static_cast<void>(PutWord());
    }
    finished_ = true;
    Publish();
}

std::size_t JournalIndex::Listed() const {
    return listedPublished_.load(std::memory_order_acquire);
}

std::uint64_t JournalIndex::RecordOf(std::size_t listed) const {
    // The last block with fewer listed records before it than `listed` + 1.
    std::size_t low = 0;
    std::size_t high = listedBefore_.Size();
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (listedBefore_[middle] <= listed) {
            low = middle;
        } else {
            high = middle;
        }
    }
    std::size_t before = listedBefore_[low];
    for (std::size_t w = low * kWordsPerBlock;; ++w) {
        const std::uint64_t word = words_[w];
        const auto inWord = static_cast<std::size_t>(std::popcount(word));
        if (listed - before < inWord) {
            return w * 64 + static_cast<std::uint64_t>(NthSetBit(word, listed - before));
        }
        before += inWord;
    }
}

std::optional<std::uint64_t> JournalIndex::NextListedAfter(std::uint64_t record) const {
    const std::size_t words = words_.Size();
    std::size_t w = static_cast<std::size_t>(record / 64);
    const int bit = static_cast<int>(record % 64);
    std::uint64_t word = bit == 63 ? 0 : words_[w] & (~std::uint64_t{0} << (bit + 1));
    while (word == 0) {
        if (++w >= words) {
            return std::nullopt;
        }
        word = words_[w];
    }
    return w * 64 + static_cast<std::uint64_t>(std::countr_zero(word));
}

}  // namespace ecr::journal
