#include "platform/ShownName.h"

#include "platform/Utf8Text.h"

namespace ecr {
namespace {

void AppendHex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

}  // namespace

std::string ShownName(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    while (!name.empty()) {
        const auto lead = static_cast<unsigned char>(name.front());
        const std::size_t length = Utf8SequenceLength(name);
        if (lead == '\n') {
            shown += "\\n";
        } else if (lead == '\t') {
            shown += "\\t";
        } else if (lead == '\r') {
            shown += "\\r";
        } else if (lead < 0x20 || lead == 0x7F || length == 0) {
            AppendHex(shown, lead);
        } else if (lead == 0xC2 && static_cast<unsigned char>(name[1]) < 0xA0) {
            AppendHex(shown, lead);  // a C1 character: U+0080 to U+009F
            AppendHex(shown, static_cast<unsigned char>(name[1]));
        } else {
            shown.append(name.substr(0, length));
        }
        name.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

}  // namespace ecr
