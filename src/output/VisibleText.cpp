#include "output/VisibleText.h"

#include <array>
#include <cstddef>

#include "platform/Cp1252.h"

namespace ecr {
namespace {

constexpr std::array<bool, 256> kHidden = [] {
    std::array<bool, 256> hidden{};
    for (std::size_t byte = 0; byte < 0x20; ++byte) {
        hidden[byte] = true;
    }
    for (const std::size_t byte : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        hidden[byte] = true;
    }
    return hidden;
}();

// Hands each run of shown bytes of `bytes` to `run`, and each hidden byte to `hidden`, in order.
template <typename Run, typename Hidden>
void ForEachRun(std::string_view bytes, Run run, Hidden hidden) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (kHidden[byte]) {
            run(bytes.substr(start, i - start));
            hidden(byte);
            start = i + 1;
        }
    }
    run(bytes.substr(start));
}

// The control picture of a C0 byte or DEL (U+2400-U+241F, U+2421: E2 90 80-9F, E2 90 A1), or
// U+FFFD for an undefined byte.
void AppendStandInUtf8(std::string& out, unsigned char byte) {
    if (byte < 0x20 || byte == 0x7F) {
        out += "\xE2\x90";
        out += static_cast<char>(0x80 | (byte == 0x7F ? 0x21 : byte));
    } else {
        out += "\xEF\xBF\xBD";
    }
}

}  // namespace

void AppendVisibleUtf8(std::string& out, std::string_view cp1252) {
    ForEachRun(
        cp1252, [&out](std::string_view run) { AppendCp1252AsUtf8(out, run); },
        [&out](unsigned char byte) { AppendStandInUtf8(out, byte); });
}

void AppendVisibleCp1252(std::string& out, std::string_view cp1252) {
    ForEachRun(
        cp1252, [&out](std::string_view run) { out.append(run); },
        [&out](unsigned char) { out += kControlStandIn; });
}

}  // namespace ecr
