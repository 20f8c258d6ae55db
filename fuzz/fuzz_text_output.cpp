// The report's text leaving the program as ecrreport writes it to -o (atomically): "text", the
// bytes of "Export to Text", must be every line's own Windows-1252 bytes (the text column of a
// two-column list), each followed by CR LF; "lines" must be valid UTF-8 of exactly the lines'
// characters, each line its text (or number, TAB, text) and LF. In both a control byte or one
// that Windows-1252 leaves undefined shows as one visible stand-in, never as itself: "?" in
// "text", in "lines" its control picture (U+2400 plus the byte, U+2421 for DEL) or U+FFFD.
//
// Input: a report (FuzzLines.h); bit 0 of the choices: "text", else "lines".
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzLines.h"
#include "FuzzToolOutput.h"
#include "platform/Cp1252.h"

namespace {

using namespace ecr;

constexpr std::size_t kMostRows = 4096;

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        unsigned code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (next >> 6 != 2) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

bool IsUndefined(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// `text` as "text" writes it.
std::string ShownText(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        shown += IsControl(byte) || IsUndefined(byte) ? '?' : c;
    }
    return shown;
}

// `text` as "lines" writes it.
std::string ShownUtf8(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsControl(byte)) {
            const unsigned picture = byte == 0x7F ? 0x2421 : 0x2400 + byte;
            shown += static_cast<char>(0xE0 | picture >> 12);
            shown += static_cast<char>(0x80 | (picture >> 6 & 0x3F));
            shown += static_cast<char>(0x80 | (picture & 0x3F));
        } else if (IsUndefined(byte)) {
            shown += "\xEF\xBF\xBD";
        } else {
            shown += Cp1252ToUtf8(std::string_view(&c, 1));
        }
    }
    return shown;
}

void CheckText(const LineStore& lines, const std::string& written) {
    const int column = lines.Columns() - 1;
    std::size_t at = 0;
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        const std::string text = ShownText(lines.Text(row, column));
        fuzz::Require(written.compare(at, text.size(), text) == 0, "a text line of other bytes");
        at += text.size();
        fuzz::Require(written.compare(at, 2, "\r\n") == 0, "a text line without its CR LF");
        at += 2;
    }
    fuzz::Require(at == written.size(), "text after the last line");
}

void CheckLines(const LineStore& lines, const std::string& written) {
    fuzz::Require(ValidUtf8(written), "lines that are not UTF-8");
    std::string expected;
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        if (lines.Columns() == 2) {
            expected.append(ShownUtf8(lines.Text(row, 0))).append("\t");
        }
        expected.append(ShownUtf8(lines.Text(row, lines.Columns() - 1))).append("\n");
    }
    fuzz::Require(written == expected, "lines of other characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const fuzz::ReportInput report = fuzz::TakeReport(input, kMostRows);
    const bool asText = (report.choices & 1) != 0;
    const fuzz::ToolOutput output =
        fuzz::WriteAsTheTool(report, asText ? "text" : "lines", "report.out");
    fuzz::Require(output.status == 0, "a report that is not written");
    const std::string written = fuzz::FileBytes(output.path);
    if (asText) {
        CheckText(report.lines, written);
    } else {
        CheckLines(report.lines, written);
    }
    return 0;
}
