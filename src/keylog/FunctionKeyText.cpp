/*
 * Builds the label of a function key or key link from its name record, falling back to the bare
 * number when Record returns an empty span.
 */
#include "keylog/FunctionKeyText.h"

#include "platform/Format.h"

namespace ecr::keylog {
namespace {

constexpr std::size_t kNameWidth = 16;
// Keys 77-116 carry a number 1-40.
constexpr int kFirstNumberedKey = 77;
constexpr int kLastNumberedKey = 116;

}  // namespace

std::string FunctionKeyText(int code, ProgramRecords& funcKeys) {
    // Code 1 uses record 0; code 0 asks for record -1, which comes back empty and gives "[F] KEY
    // CODE 0".
    const auto record = funcKeys.Record(code - 1);
    if (record.empty()) {
        return Format("[F] KEY CODE %d", code);
    }
    const std::string name = NameText(record, kNameWidth);
    if (code >= kFirstNumberedKey && code <= kLastNumberedKey) {
        // Code 77 ends in <M1>, code 116 in <M40>.
        return Format("[F] %s <M%d>", name.c_str(), code - kFirstNumberedKey + 1);
    }
    return "[F] " + name;
}

std::string KeyLinkText(int code, ProgramRecords& funcKeys) {
    const auto record = funcKeys.Record(code - 1);
    if (record.empty()) {
        return Format("[K] KEY LINK %d", code - 600);
    }
    return "[K] " + NameText(record, kNameWidth);
}

}  // namespace ecr::keylog
