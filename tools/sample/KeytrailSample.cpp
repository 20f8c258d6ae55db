/*
 * Builds the key-trail side of the sample folder: a function-key program, two NLU key tables and a
 * log of key presses and register events. The tables are fixed-size records in key order, each
 * filled field by field and then zero-padded. MakeKeyTrail simulates receipts against a running
 * clock and mixes in events at set receipt numbers, passing every entry to a Trail that stops
 * accepting them at its limit. The trail's key codes come from the same constants and key counts
 * as the tables, so the two sides have to be changed together.
 */
#include "sample/KeytrailSample.h"

#include <array>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>

#include "sample/Sample.h"
#include "sample/StockSample.h"

namespace ecr::sample {
namespace {

constexpr std::size_t kFuncKeyNameSize = 16;
constexpr int kLastKeyCode = 799;

// The sample keyboard's function keys.
constexpr int kCash = 1;
constexpr int kCheque = 2;
constexpr int kCard = 4;
constexpr int kSubtotal = 5;
constexpr int kVoid = 6;
constexpr int kNoSale = 8;
constexpr int kXTime = 10;
constexpr int kClear = 11;
constexpr int kDiscount = 13;
constexpr std::array<const char*, 20> kFunctionKeyNames = {
    "CASH",
    "CHEQUE",
    "CHARGE",
    "CREDIT CARD",
    "SUBTOTAL",
    "VOID",
    "ERROR CORRECT",
    "NO SALE",
    "RECEIPT ON/OFF",
    "X/TIME",
    "CLEAR",
    "RETURN",
    "%-",
    "PAID OUT",
    "RECEIVED ON ACCT",  // the whole 16-byte field
    "PLU",
    "PRICE",
    "CANCEL",
    "TAX SHIFT",
    "#/NS",
};
// Keys 77-116: the forty macro keys, shown with their number.
constexpr int kFirstMacroKey = 77;
// Codes 77 to 116; FuncKeyName and AddReceipt both rely on this range.
constexpr int kMacroKeys = 40;
// Key links from code 270: the first ones carry article names.
constexpr int kFirstKeyLink = 270;
constexpr std::array<const char*, 12> kKeyLinkNames = {
    "COFFEE",   "TEA",         "CAF\xC9 CR\xC8ME", "HOT CHOCOLATE", "CROISSANT",  "BAGEL",
    "SANDWICH", "SOUP OF DAY", "MENU 1",           "MENU 2",        "BOTTLE DEP", "GIFT WRAP",
};

// The register's events.
constexpr int kSignOn = 9981;
constexpr int kMemoryClear = 9984;
constexpr int kSelectItem = 9985;
constexpr int kDateTime = 9986;
constexpr int kError = 9987;
constexpr int kAllClear = 9988;
constexpr int kPowerFail = 9989;
constexpr int kRegMode = 9990;
constexpr int kRepMode = 9991;
constexpr int kPgmMode = 9992;
constexpr int kSMode = 9993;

constexpr int kFirstNluCode = 1002;
constexpr int kFirstRkbdNluCode = 11003;

// Expects a code of 1 or more, since code 1 is the first name in the table. Codes without a name
// of their own show their number: 21 is "KEY 21" and 282, the first link past the named ones, is
// "LINK 282".
std::string FuncKeyName(int code) {
    if (code <= static_cast<int>(kFunctionKeyNames.size())) {
        return kFunctionKeyNames[static_cast<std::size_t>(code - 1)];
    }
    if (code >= kFirstMacroKey && code < kFirstMacroKey + kMacroKeys) {
        return "MACRO";
    }
    if (code >= kFirstKeyLink && code - kFirstKeyLink < static_cast<int>(kKeyLinkNames.size())) {
        return kKeyLinkNames[static_cast<std::size_t>(code - kFirstKeyLink)];
    }
    return (code < kFirstKeyLink ? "KEY " : "LINK ") + std::to_string(code);
}

// The date word: day + 100 x month (counted from 0) + 1200 x (year - 2000).
int DateWord(int day, int month, int year) {
    // 5 March 2010 is 5 + 100 x 2 + 1200 x 10 = 12205.
    return day + 100 * (month - 1) + 1200 * (year - 2000);
}

// Collects whole entries up to a fixed count.
class Trail {
  public:
    explicit Trail(std::size_t entries) : limit_(entries) {}

    // One call is one entry: a key or event code, then its operands as further 16-bit words.
    // Sign-on, select item, memory clear and error carry one operand, date-time carries two. The
    // limit is checked once per call, so an entry is written whole or not at all, and the byte
    // size depends on the mix of entries.
    void Add(std::initializer_list<int> words) {
        if (count_ == limit_) {
            return;
        }
        for (int word : words) {
            AppendLe16(bytes_, word);
        }
        ++count_;
    }
    bool Full() const { return count_ == limit_; }
    Bytes Take() { return std::move(bytes_); }

  private:
    std::size_t limit_;
    std::size_t count_ = 0;
    Bytes bytes_;
};

int NluKey(std::mt19937& random) {
    // About 70% of the keys come from the first range and 30% from the second.
    return random() % 10 < 7 ? kFirstNluCode + static_cast<int>(random() % kSampleNluKeys)
                             : kFirstRkbdNluCode + static_cast<int>(random() % kSampleRkbdNluKeys);
}

// One receipt: items by NLU key (some voided), key link or macro key, then subtotal, now and
// then a discount, and the payment.
void AddReceipt(std::mt19937& random, Trail& trail) {
    // One receipt in thirty is just a no-sale, without subtotal or payment.
    if (random() % 30 == 0) {
        trail.Add({kNoSale});
        return;
    }
    const int items = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < items; ++i) {
        // Of ten draws, 0 to 4 are an NLU key, 5 to 7 a key link, 8 a macro key and 9 an NLU key
        // that is voided at once.
        const std::uint32_t kind = random() % 10;
        if (kind < 5) {
            trail.Add({NluKey(random)});
        } else if (kind < 8) {
            // Four codes more than there are names, so links 282 to 285 turn up with only a number
            // for a name.
            trail.Add({kFirstKeyLink + static_cast<int>(random() % (kKeyLinkNames.size() + 4))});
        } else if (kind < 9) {
            trail.Add({kFirstMacroKey + static_cast<int>(random() % kMacroKeys)});
        } else {
            trail.Add({NluKey(random)});
            trail.Add({kVoid});
        }
    }
    trail.Add({kSubtotal});
    if (random() % 10 == 0) {
        trail.Add({kDiscount});
    }
    const std::uint32_t payment = random() % 10;
    // 60% cash, 30% card and 10% cheque.
    trail.Add({payment < 6 ? kCash : payment < 9 ? kCard : kCheque});
}

}  // namespace

Bytes MakeFuncKeyProgram() {
    Bytes out;
    // The code itself is not stored: a key is found by position, code 1 being the first record.
    for (int code = 1; code <= kLastKeyCode; ++code) {
        const std::size_t start = out.size();
        AppendText(out, FuncKeyName(code), kFuncKeyNameSize);
        // Key options after the name: status bits and a halo digit.
        out.push_back(static_cast<std::uint8_t>(code % 7));
        out.push_back(static_cast<std::uint8_t>(code % 10));
        // Fills the record with zeros. The record size must cover the name and the two option
        // bytes, or this would cut them off.
        out.resize(start + static_cast<std::size_t>(kSampleFuncKeyRecordSize), 0);
    }
    return out;
}

Bytes MakeNluTable(int keys, int recordSize, std::size_t pluCount, std::size_t firstPlu) {
    Bytes out;
    for (int key = 0; key < keys; ++key) {
        // Keys step through the PLUs seven at a time and wrap at the end: with 100 PLUs, starting
        // at 50, key 10 enters (50 + 70) % 100 = 20. `pluCount` must not be zero. The last key's
        // index is at or beyond `pluCount`, outside the program.
        const std::size_t start = out.size();
        // The last key still enters a PLU that was deleted from the program.
        const std::size_t plu = key == keys - 1
                                    ? pluCount + static_cast<std::size_t>(key)
                                    : (firstPlu + static_cast<std::size_t>(key) * 7) % pluCount;
        const Bytes code = SamplePluCode(plu);
        out.insert(out.end(), code.begin(), code.end());
        // Positions run from 1 to 60 and then repeat, so key 60 is at position 1 again.
        out.push_back(static_cast<std::uint8_t>(key % 60 + 1));  // keyboard position
        out.resize(start + static_cast<std::size_t>(recordSize), 0);
    }
    return out;
}

Bytes MakeKeyTrail(std::uint32_t seed, std::size_t entries) {
    std::mt19937 random(seed);
    Trail trail(entries);
    int day = 5;
    int minutes = 8 * 60 + 55;
    int clerk = 1;
    // Captures by reference, so each stamp shows the clock as it stands at the call.
    auto stamp = [&] { trail.Add({kDateTime, DateWord(day, 3, 2010), minutes}); };
    stamp();
    trail.Add({kRegMode});
    trail.Add({kSignOn, clerk});
    // AddReceipt adds at least one entry each time, so the loop ends. Entries added after the
    // limit is reached within a round are dropped.
    for (int receipt = 1; !trail.Full(); ++receipt) {
        AddReceipt(random, trail);
        minutes += 1 + static_cast<int>(random() % 4);
        if (minutes >= 19 * 60) {
            // The next morning (the sample stays within a 28-day month).
            day = day % 28 + 1;
            minutes = 8 * 60 + 30;
            stamp();
            trail.Add({kRegMode});
            trail.Add({kSignOn, clerk});
        }
        if (receipt % 25 == 0) {
            clerk = 1 + static_cast<int>(random() % 4);
            trail.Add({kSignOn, clerk});
        }
        if (receipt % 40 == 0) {
            stamp();
        }
        // The events below use different periods and remainders to spread them out; the first of
        // each kind falls at receipt 5, 20, 30, 50 and 40. Error 3 is stored as 65533, which is -3
        // in 16 bits.
        if (receipt % 37 == 5) {
            // A register error (shown as 65536 - word) and the clerk's clear.
            trail.Add({kError, 65536 - (1 + static_cast<int>(random() % 20))});
            trail.Add({kClear});
        }
        if (receipt % 53 == 20) {
            trail.Add({kPgmMode});
            trail.Add({kSelectItem, 1 + static_cast<int>(random() % 40)});
            // Back to registration mode, because the next receipt's keys are sales; the other mode
            // changes below end the same way.
            trail.Add({kRegMode});
        }
        if (receipt % 61 == 30) {
            trail.Add({kRepMode});
            trail.Add({kXTime});
            trail.Add({kRegMode});
        }
        if (receipt % 67 == 50) {
            trail.Add({kSMode});
            trail.Add({kMemoryClear, 1 + static_cast<int>(random() % 3)});
            trail.Add({kAllClear});
            trail.Add({kRegMode});
        }
        if (receipt % 71 == 40) {
            trail.Add({kPowerFail});
            // The clock is stamped again after the power failure, before registration resumes.
            stamp();
            trail.Add({kRegMode});
        }
    }
    return trail.Take();
}

FileTableEntries WriteKeytrailSample(const std::filesystem::path& dir,
                                     const SampleOptions& options) {
    const std::size_t pluCount = SamplePluCount(options);
    WriteFile(dir / "funckey.pgm", MakeFuncKeyProgram());
    WriteFile(dir / "nlu.pgm", MakeNluTable(kSampleNluKeys, kSampleNluRecordSize, pluCount, 0));
    // Starts halfway through the PLUs, so the second keyboard's keys begin with other articles
    // than the first's.
    WriteFile(dir / "RKBDNLU.pgm",
              MakeNluTable(kSampleRkbdNluKeys, kSampleRkbdNluRecordSize, pluCount, pluCount / 2));
    // The shifted seed gives the trail a different random sequence from the journal, which uses
    // the seed itself. The length is 400 entries per scale step.
    WriteFile(dir / "keytrail.pgm",
              MakeKeyTrail(options.seed + 5, 400 * static_cast<std::size_t>(options.scale)));
    return {};
}

}  // namespace ecr::sample
