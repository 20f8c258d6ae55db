#pragma once
// The words of the register's key trail: what a key code stands for and how many operand words
// follow it in the file.
#include <cstdint>

namespace ecr::keylog {

inline constexpr int kLastFunctionKey = 269;
inline constexpr int kLastKeyLink = 799;
inline constexpr int kLastNluKey = 8999;
inline constexpr int kFirstSecondNluKey = 11001;
// An NLU key's record in its table is the code less these.
inline constexpr int kNluIndexBase = 1002;
inline constexpr int kRkbdNluIndexBase = 11003;

// System events (9000-11000); the codes of that range not named here mean nothing.
inline constexpr int kClerkSignOn = 9981;
inline constexpr int kMemoryClear = 9984;
inline constexpr int kSelectItem = 9985;
inline constexpr int kDateTime = 9986;
inline constexpr int kError = 9987;
inline constexpr int kAllClear = 9988;  // then power fail and the four modes, up to 9993
inline constexpr int kLastModeEvent = 9993;

enum class KeyKind { FunctionKey, KeyLink, NluKey, SecondNluKey, Event };

constexpr KeyKind KindOf(int code) {
    if (code <= kLastFunctionKey) {
        return KeyKind::FunctionKey;
    }
    if (code <= kLastKeyLink) {
        return KeyKind::KeyLink;
    }
    if (code <= kLastNluKey) {
        return KeyKind::NluKey;
    }
    return code >= kFirstSecondNluKey ? KeyKind::SecondNluKey : KeyKind::Event;
}

// Operand words after the code: one for a sign-on, memory clear, item selection and error, two
// (date word, time word) for a date and time.
constexpr int OperandWords(int code) {
    switch (code) {
        case kClerkSignOn:
        case kMemoryClear:
        case kSelectItem:
        case kError:
            return 1;
        case kDateTime:
            return 2;
        default:
            return 0;
    }
}

// One entry of the trail: the code and its operands (0 where the code takes none). A sign-on's
// clerk number, and the date word of a date and time, are `operand1`; the time word `operand2`.
struct KeyEntry {
    std::uint16_t code = 0;
    std::uint16_t operand1 = 0;
    std::uint16_t operand2 = 0;
};

}  // namespace ecr::keylog
