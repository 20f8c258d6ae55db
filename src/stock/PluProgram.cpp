/*
 * Reads a file of fixed-size records in blocks and builds an index in memory from PLU code to
 * descriptor text. Entries lie in a vector in file order; a separate hash table holds each entry's
 * position plus one, with 0 for a free slot. Load fills both through Insert, and Find follows the
 * same probe path through SlotOf. That path needs a table size that is a power of two and at least
 * one free slot.
 */
#include "stock/PluProgram.h"

#include <algorithm>
#include <cstring>

#include "platform/RegisterFile.h"

namespace ecr {
namespace {

constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::size_t kFirstSlotCount = 1024;
// Room reserved ahead of the scan is bounded, whatever size the file has.
constexpr std::size_t kReserveLimit = std::size_t{1} << 22;

std::uint64_t HashCode(const std::uint8_t* code) {
    std::uint64_t low;
    std::memcpy(&low, code, sizeof low);
    // The ninth byte goes into both the top and the bottom byte; the steps below then spread all
    // the bits, since SlotOf uses the low ones only.
    std::uint64_t h = low ^ (std::uint64_t{code[8]} << 56 | std::uint64_t{code[8]});
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Doubles from 1024 until there are two slots per entry: 600 entries need 1200, so 2048.
std::size_t SlotCountFor(std::size_t entries) {
    std::size_t count = kFirstSlotCount;
    while (count < entries * 2) {
        count *= 2;
    }
    return count;
}

}  // namespace

std::string_view DescriptorText(const std::uint8_t* field, std::size_t available) {
    const std::size_t room = std::min(available, kPluDescriptorSize);
    const void* nul = std::memchr(field, 0, room);
    const std::size_t length =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - field)
                       : room;
    return {reinterpret_cast<const char*>(field), length};
}

PluIndex PluIndex::Load(const std::string& path, int recordSize) {
    PluIndex index;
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
    index.slots_.assign(SlotCountFor(std::min(records, kReserveLimit)), 0);

    // The block is a whole number of records, at least one, so no record straddles two reads.
    std::vector<std::uint8_t> block(std::max<std::size_t>(kBlockSize / size, 1) * size);
    std::int64_t offset = 0;
    for (;;) {
        const std::size_t got = file->ReadAt(offset, block.data(), block.size());
        for (std::size_t at = 0; at + size <= got; at += size) {
            index.Insert(block.data() + at);
        }
        // A short read counts as the end of the file; the loop above has already passed over a
        // partial record at its tail.
        if (got < block.size()) {
            break;
        }
        offset += static_cast<std::int64_t>(got);
    }
    return index;
}

std::size_t PluIndex::SlotOf(const std::uint8_t* code) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = HashCode(code) & mask;
    while (slots_[slot] != 0 &&
           std::memcmp(entries_[slots_[slot] - 1].code.data(), code, kPluCodeSize) != 0) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void PluIndex::Insert(const std::uint8_t* record) {
    // Growing before the probe keeps at most half the slots in use, so SlotOf finds a free one to
    // stop at.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::size_t slot = SlotOf(record);
    if (slots_[slot] != 0) {
        return;  // an earlier record carries this code
    }
    Entry entry;
    std::memcpy(entry.code.data(), record, kPluCodeSize);
    const std::string_view text = DescriptorText(record + kPluDescriptorOffset, kPluDescriptorSize);
    entry.length = static_cast<std::uint8_t>(text.size());
    std::memcpy(entry.text.data(), text.data(), text.size());
    entries_.push_back(entry);
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
}

void PluIndex::Grow() {
    // Positions depend on the table size, so all slots are cleared and refilled from entries_,
    // whose numbering stays.
    slots_.assign(SlotCountFor(entries_.size() + 1), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        slots_[SlotOf(entries_[i].code.data())] = static_cast<std::uint32_t>(i + 1);
    }
}

std::optional<std::string_view> PluIndex::Find(const std::uint8_t* code) const {
    // Without slots the mask in SlotOf would wrap round and the probe would read outside the
    // table.
    if (slots_.empty()) {
        return std::nullopt;
    }
    const std::uint32_t entry = slots_[SlotOf(code)];
    if (entry == 0) {
        return std::nullopt;
    }
    const Entry& found = entries_[entry - 1];
    return std::string_view(found.text.data(), found.length);
}

}  // namespace ecr
