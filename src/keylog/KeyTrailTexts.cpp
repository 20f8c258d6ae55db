#include "keylog/KeyTrailTexts.h"

#include "keylog/EventText.h"
#include "keylog/FunctionKeyText.h"
#include "platform/Format.h"
#include "register/PluProgram.h"
#include "register/UsualFiles.h"

namespace ecr::keylog {
namespace {

constexpr int kCodeCount = 65536;
// The record indices the key codes reach in each file.
constexpr int kFuncKeyRecordLimit = kLastKeyLink;
// 8999 - 1002 + 1 = 7998 records, so code 8999 reaches the last index, 7997.
constexpr int kNluRecordLimit = kLastNluKey - kNluIndexBase + 1;
constexpr int kRkbdNluRecordLimit = kCodeCount - kRkbdNluIndexBase;

// Writes the high nibble of each byte first, so 0x12 gives "12"; a nibble above 9 shows as a
// letter from a to f.
std::string UnnamedPluText(const std::uint8_t* code) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "[P] PLU";
    for (std::size_t i = 0; i < kPluCodeSize; ++i) {
        text += kDigits[code[i] >> 4];
        text += kDigits[code[i] & 0x0F];
    }
    return text;
}

}  // namespace

KeyTrailTexts::KeyTrailTexts(const RecordSizes& sizes, int languageIndex)
    : languageIndex_(languageIndex),
      funcKeys_(kFunctionKeyName, sizes.funcKeyRecordSize, kFuncKeyRecordLimit),
      nlu_(kNluName, sizes.nluRecordSize, kNluRecordLimit),
      rkbdNlu_(kRkbdNluName, sizes.rkbdNluRecordSize, kRkbdNluRecordLimit),
      // The lookup holds a PLU record in 200 bytes: larger records cannot be searched.
      plus_(kPluProgramName, sizes.pluRecordSize <= kLargestRecordSize ? sizes.pluRecordSize : 0),
      keyTexts_(kCodeCount) {}

const std::string& KeyTrailTexts::DescribeKeyCode(const KeyEntry& entry) {
    if (KindOf(entry.code) == KeyKind::Event) {
        // An event's text can depend on its operands, so it cannot be cached by code alone.
        eventText_ = EventText(entry, languageIndex_);
        return eventText_;
    }
    std::string& text = keyTexts_[static_cast<std::size_t>(entry.code)];
    // Empty can mean "not made yet" because every text KeyText returns starts with a bracketed
    // tag.
    if (text.empty()) {
        text = KeyText(entry.code);
    }
    return text;
}

std::string KeyTrailTexts::KeyText(int code) {
    switch (KindOf(code)) {
        case KeyKind::FunctionKey:
            return FunctionKeyText(code, funcKeys_);
        case KeyKind::KeyLink:
            return KeyLinkText(code, funcKeys_);
        case KeyKind::NluKey:
            return LookUpNluName(nlu_, code - kNluIndexBase);
        default:
            return LookUpNluName(rkbdNlu_, code - kRkbdNluIndexBase);
    }
}

std::string KeyTrailTexts::LookUpNluName(ProgramRecords& table, int index) {
    const auto record = table.Record(index);
    // Also turns away records too short to hold a PLU code, since both the search and the fallback
    // text read kPluCodeSize bytes.
    if (record.size() < kPluCodeSize) {
        return Format("[P] NLU%d", index + 1);
    }
    const auto name = plus_.Find(record.data());
    if (!name) {
        return UnnamedPluText(record.data());
    }
    return "[P] " + std::string(*name);
}

}  // namespace ecr::keylog
