#pragma once
// The header file of a register report ("GR_TM001.inf" beside "GR_TM001.REP") and the lines
// the register prints from it at the top of a report: date and time, title, report kind and
// counter, then the column heading and a dashed rule. Hourgrid and Shelfcount print the same
// lines with their own words, heading and rule width.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ReportLines.h"

namespace ecr {

inline constexpr std::size_t kReportHeaderSize = 100;

// The first 100 bytes of a header file; bytes a short file does not supply are zero.
struct ReportHeader {
    std::array<std::uint8_t, kReportHeaderSize> bytes{};

    int Level() const { return bytes[0]; }
    int KindLetter() const { return bytes[1]; }
    std::uint8_t YearHigh() const { return bytes[3]; }
    std::uint8_t YearLow() const { return bytes[4]; }
    std::uint8_t Month() const { return bytes[5]; }
    std::uint8_t Day() const { return bytes[6]; }
    std::uint8_t Hour() const { return bytes[7]; }
    std::uint8_t Minute() const { return bytes[8]; }
    // The four counter digits of bytes 9-10 as a number (0041 gives 41), nibble by nibble.
    int Counter() const;
};

// The header file of a report: the report's path with its last three characters replaced by
// "inf". Empty for a path of fewer than three characters, which has no header file.
std::string HeaderFilePath(std::string_view reportFile);

// The header of `reportFile`; nothing when its header file cannot be opened.
[[nodiscard]] std::optional<ReportHeader> ReadReportHeader(std::string_view reportFile);

// What differs between the programs that print the header. The texts are Windows-1252 and
// must outlive the call they are passed to.
struct HeaderWords {
    std::string_view reportTitle;  // "GROUP BY TIME PERIOD", "PLU STOCK"
    std::string_view reportWord;   // "REPORT", "INFORME", ...
    std::string_view dateWord;     // "DATE", "FECHA", ...
    std::string_view timeWord;     // "TIME", "TIEMPO", ...
    std::string_view heading;      // the column heading under the header lines
    int ruleWidth = 40;            // the dashed rule under the heading
};

// The header lines kept after a composition for the workbook: the wide date line, the title
// line and the wide counter line. A composition that finds no header file leaves them as the
// previous one left them (empty before the first).
struct KeptHeaderLines {
    std::string wideDateLine;
    std::string titleLine;
    std::string wideCounterLine;
};

// The lines made from one header (a line ends at a NUL byte, as the register's texts do).
std::string DateLine(const ReportHeader& header, const HeaderWords& words);
std::string WideDateLine(const ReportHeader& header, const HeaderWords& words);
std::string TitleLine(const HeaderWords& words);
std::string CounterLine(const ReportHeader& header, const HeaderWords& words);
std::string WideCounterLine(const ReportHeader& header, const HeaderWords& words);

// Appends the date, title and counter lines when the report's header file can be opened
// (silently none otherwise) and keeps their wide forms in `kept`; then appends the heading and
// the rule. False when the list refused a line (ReportLines::AppendLine).
[[nodiscard]] bool ComposeHeader(std::string_view reportFile, const HeaderWords& words,
                                 ReportLines& lines, KeptHeaderLines& kept);

}  // namespace ecr
