#include "output/VisibleText.h"

#include "output/ByteTable.h"
#include "output/RowRoom.h"
#include "platform/Cp1252.h"

namespace ecr {
namespace {

bool IsHidden(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

// A hidden C0 byte or DEL as its control picture (U+2400-U+241F, U+2421: E2 90 80-9F, E2 90 A1),
// a hidden undefined byte as U+FFFD, any other as its character.
std::string VisibleUtf8Of(unsigned char byte) {
    if (!IsHidden(byte)) {
        std::string utf8;
        AppendCodePointAsUtf8(utf8, Cp1252CodePoint(byte));
        return utf8;
    }
    if (byte < 0x20 || byte == 0x7F) {
        return {'\xE2', '\x90', static_cast<char>(0x80 | (byte == 0x7F ? 0x21 : byte))};
    }
    return "\xEF\xBF\xBD";
}

// The printable ASCII bytes.
constexpr PlainBytes kPrintableAscii{0x20, 0x7F, ""};

const ByteTable kVisibleUtf8(kPrintableAscii, VisibleUtf8Of, NoMarks);
const ByteTable kVisibleCp1252(
    kPrintableAscii,
    [](unsigned char byte) {
        return std::string(1, IsHidden(byte) ? kControlStandIn : static_cast<char>(byte));
    },
    NoMarks);

void AppendThrough(const ByteTable& table, std::string& out, std::string_view text) {
    AppendWritten(out, RewrittenRoom(text.size()),
                  [&](char* to) { return Rewrite(table, text, to); });
}

}  // namespace

char* WriteVisibleUtf8(std::string_view cp1252, char* to) {
    return Rewrite(kVisibleUtf8, cp1252, to);
}

void AppendVisibleUtf8(std::string& out, std::string_view cp1252) {
    AppendThrough(kVisibleUtf8, out, cp1252);
}

void AppendVisibleCp1252(std::string& out, std::string_view cp1252) {
    AppendThrough(kVisibleCp1252, out, cp1252);
}

}  // namespace ecr
