#include "register/PluProgram.h"

#include <algorithm>
#include <cstring>

#include "platform/RegisterFile.h"
#include "register/TextUpToNul.h"
#include "register/WholeRecords.h"

namespace ecr {
namespace {

constexpr std::size_t kFirstSlotCount = 1024;
// Room reserved ahead of the scan is bounded, whatever size the file has.
constexpr std::size_t kReserveLimit = std::size_t{1} << 22;
// A slot holds the upper half of the hash as a tag and, in the lower half, the entry's index plus
// 1, so that 0 can mean an empty slot.
constexpr std::uint64_t kTagMask = 0xFFFFFFFF00000000ULL;
constexpr std::uint64_t kIndexMask = 0x00000000FFFFFFFFULL;

std::uint64_t HashCode(const std::uint8_t* code) {
    std::uint64_t low;
    std::memcpy(&low, code, sizeof low);
    std::uint64_t h = low ^ (std::uint64_t{code[8]} << 56 | std::uint64_t{code[8]});
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// A power of two, so that a mask can pick the slot, and at least twice the entries: 600 entries
// need 1200 and get 2048.
std::size_t SlotCountFor(std::size_t entries) {
    std::size_t count = kFirstSlotCount;
    while (count < entries * 2) {
        count *= 2;
    }
    return count;
}

}  // namespace

std::string_view DescriptorText(const std::uint8_t* field, std::size_t available) {
    return TextUpToNul(field, std::min(available, kPluDescriptorSize));
}

PluIndex PluIndex::Load(const std::string& path, int recordSize) {
    PluIndex index;
    // An unusable record size or a file that does not open gives an empty index, not an error.
    if (!IsUsablePluRecordSize(recordSize)) {
        return index;
    }
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    if (!file) {
        return index;
    }
    const auto size = static_cast<std::size_t>(recordSize);
    const std::size_t records =
        static_cast<std::size_t>(std::max<std::int64_t>(file->Size(), 0)) / size;
    index.entries_.reserve(std::min(records, kReserveLimit));

    ForEachWholeRecord(*file, size, [&index](const std::uint8_t* record) {
        index.Insert(record);
        return true;
    });
    return index;
}

// Gives the slot that holds the code, or the empty one where it belongs. The search steps on and
// wraps round, and ends only because BuildSlots and Insert keep at least half the slots empty. The
// tag spares most comparisons of whole codes.
std::size_t PluIndex::SlotOf(const std::uint8_t* code, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash & kTagMask;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t value = slots_[slot];
        if (value == 0 || ((value & kTagMask) == tag &&
                           std::memcmp(entries_[(value & kIndexMask) - 1].code.data(), code,
                                       kPluCodeSize) == 0)) {
            return slot;
        }
    }
}

void PluIndex::Append(const std::uint8_t* record) {
    Entry entry;
    std::memcpy(entry.code.data(), record, kPluCodeSize);
    const std::string_view text = DescriptorText(record + kPluDescriptorOffset, kPluDescriptorSize);
    entry.length = static_cast<std::uint8_t>(text.size());
    std::memcpy(entry.text.data(), text.data(), text.size());
    entries_.push_back(entry);
}

void PluIndex::Insert(const std::uint8_t* record) {
    if (rising_) {
        if (entries_.empty() ||
            std::memcmp(entries_.back().code.data(), record, kPluCodeSize) < 0) {
            Append(record);
            return;
        }
        // An equal code also ends the rising order, and the table below then finds it as a repeat.
        rising_ = false;
        BuildSlots(entries_.size() + 1);
    }
    // With 1024 slots, the 513th entry would pass the half and makes the table 2048 slots long.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        BuildSlots(entries_.size() + 1);
    }
    const std::uint64_t hash = HashCode(record);
    const std::size_t slot = SlotOf(record, hash);
    if (slots_[slot] != 0) {
        return;  // an earlier record carries this code
    }
    Append(record);
    // After the append, the number of entries is the new entry's index plus 1, just what a slot
    // stores.
    slots_[slot] = (hash & kTagMask) | entries_.size();
}

void PluIndex::BuildSlots(std::size_t entries) {
    slots_.assign(SlotCountFor(entries), 0);
    // The tags keep only half of each hash, so the hashes are computed again from the codes.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::uint64_t hash = HashCode(entries_[i].code.data());
        slots_[SlotOf(entries_[i].code.data(), hash)] = (hash & kTagMask) | (i + 1);
    }
}

std::optional<std::size_t> PluIndex::Locate(const std::uint8_t* code, std::size_t next) const {
    if (next < entries_.size() &&
        std::memcmp(entries_[next].code.data(), code, kPluCodeSize) == 0) {
        return next;
    }
    if (rising_) {
        const auto at =
            std::lower_bound(entries_.begin(), entries_.end(), code,
                             [](const Entry& entry, const std::uint8_t* wanted) {
                                 return std::memcmp(entry.code.data(), wanted, kPluCodeSize) < 0;
                             });
        if (at == entries_.end() || std::memcmp(at->code.data(), code, kPluCodeSize) != 0) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(at - entries_.begin());
    }
    const std::uint64_t value = slots_[SlotOf(code, HashCode(code))];
    if (value == 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>((value & kIndexMask) - 1);
}

std::optional<std::string_view> PluIndex::Find(const std::uint8_t* code, std::size_t& next) const {
    const std::optional<std::size_t> at = Locate(code, next);
    if (!at) {
        return std::nullopt;
    }
    next = *at + 1;
    const Entry& found = entries_[*at];
    return std::string_view(found.text.data(), found.length);
}

}  // namespace ecr
