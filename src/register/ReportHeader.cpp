#include "register/ReportHeader.h"

#include <algorithm>
#include <cwchar>

#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/TextUpToNul.h"

namespace ecr {
namespace {

// The register builds its lines as C strings: whatever follows a NUL is not part of the line.
std::string UpToNul(const std::string& text) {
    return std::string(TextUpToNul(text.data(), text.size()));
}

// Widens the byte for "%02x". Printing packed BCD in hexadecimal shows its digits unconverted:
// 0x26 comes out as 26.
unsigned Hex(std::uint8_t byte) {
    return byte;
}

// The pattern must take its values in this order: word, day, month, two year bytes, word, hour,
// minute. The words are copied into strings because a string_view need not end in a NUL, which
// "%s" relies on.
std::string DateLineIn(const char* pattern, const ReportHeader& header, const HeaderWords& words) {
    return UpToNul(Format(pattern, std::string(words.dateWord).c_str(), Hex(header.Day()),
                          Hex(header.Month()), Hex(header.YearHigh()), Hex(header.YearLow()),
                          std::string(words.timeWord).c_str(), Hex(header.Hour()),
                          Hex(header.Minute())));
}

}  // namespace

int ReportHeader::Counter() const {
    int counter = 0;
    for (const std::uint8_t byte : {bytes[9], bytes[10]}) {
        // Each byte adds two decimal digits, high nibble first: 0x12 gives 12, then 0x34 gives (12
        // x 10 + 3) x 10 + 4 = 1234. Nibbles above 9 are not rejected but carry over: 0x1A counts
        // as 20.
        counter = (counter * 10 + (byte >> 4)) * 10 + (byte & 0x0F);
    }
    return counter;
}

std::string HeaderFilePath(std::string_view reportFile) {
    if (reportFile.size() < 3) {
        return {};
    }
    // The dot is among the characters kept and is not checked for, so the path needs a
    // three-character extension to give a sensible name.
    std::string path(reportFile.substr(0, reportFile.size() - 3));
    path += "inf";
    return path;
}

std::optional<ReportHeader> ReadReportHeader(std::string_view reportFile) {
    const std::string path = HeaderFilePath(reportFile);
    if (path.empty()) {
        return std::nullopt;
    }
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    if (!file) {
        return std::nullopt;
    }
    ReportHeader header;
    file->ReadAt(0, header.bytes.data(), header.bytes.size());
    return header;
}

std::string DateLine(const ReportHeader& header, const HeaderWords& words) {
    return DateLineIn("%-5s       %02x/%02x/%02x%02x      %-5s  %02x:%02x", header, words);
}

std::string WideDateLine(const ReportHeader& header, const HeaderWords& words) {
    return DateLineIn("%-5s           %02x/%02x/%02x%02x              %-5s      %02x:%02x", header,
                      words);
}

std::string TitleLine(const HeaderWords& words) {
    return UpToNul(Format("%s %s", std::string(words.reportTitle).c_str(),
                          std::string(words.reportWord).c_str()));
}

// Level and counter are stored one below what is printed: level 0 and counter 41 print as 1 and
// 0042. "%04d" is a minimum width, so a counter of 9999 prints five digits. A NUL kind letter cuts
// the line to nothing.
std::string CounterLine(const ReportHeader& header, const HeaderWords& words) {
    return UpToNul(Format("%C%d %-10s%s%04d", static_cast<wchar_t>(header.KindLetter()),
                          header.Level() + 1, std::string(words.reportWord).c_str(),
                          std::string(23, ' ').c_str(), header.Counter() + 1));
}

std::string WideCounterLine(const ReportHeader& header, const HeaderWords& words) {
    return UpToNul(Format("%C%d %-10s%s%s%04d", static_cast<wchar_t>(header.KindLetter()),
                          header.Level() + 1, std::string(words.reportWord).c_str(),
                          std::string(40, ' ').c_str(), std::string(20, ' ').c_str(),
                          header.Counter() + 1));
}

bool ComposeHeader(std::string_view reportFile, const HeaderWords& words, ReportLines& lines,
                   KeptHeaderLines& kept) {
    if (const std::optional<ReportHeader> header = ReadReportHeader(reportFile)) {
        if (!lines.AppendLine(DateLine(*header, words))) {
            return false;
        }
        kept.wideDateLine = WideDateLine(*header, words);
        kept.titleLine = TitleLine(words);
        if (!lines.AppendLine(kept.titleLine) || !lines.AppendLine(CounterLine(*header, words))) {
            return false;
        }
        kept.wideCounterLine = WideCounterLine(*header, words);
    }
    return lines.AppendLine(words.heading) &&
           lines.AppendLine(
               std::string(static_cast<std::size_t>(std::max(words.ruleWidth, 0)), '-'));
}

}  // namespace ecr
