#pragma once
// What the options on the command line ask for. Every option is the first occurrence of its text
// anywhere on the line, program path included, case-sensitive:
// - "-L" number: the language; read as the C library reads a decimal (leading blanks, one sign,
//   digits; no digits give 0). Without it, or outside 0-11, the language is 0.
// - "-F" folder: the working folder. A text value runs to the first "*" or the end of the line,
//   trailing white space removed, leading blanks kept.
// - "-ft" file table (Hourgrid, Shelfcount) and "-f1" descriptor file (Shelfcount): text values,
//   read only when "-F" was found.
// "-F", "-ft" and "-f1" count only at a position after the first character of the line.
// Nothing is reported for a missing or bad value.
#include <optional>
#include <string>
#include <string_view>

#include "core/Program.h"

namespace ecr {

struct CommandLineOptions {
    int languageIndex = 0;                      // 0-11
    std::optional<std::string> folder;          // "-F"
    std::optional<std::string> fileTable;       // "-ft"
    std::optional<std::string> descriptorFile;  // "-f1"

    bool operator==(const CommandLineOptions&) const = default;
};

CommandLineOptions ScanCommandLine(Program program, std::string_view commandLine);

// Whether the line holds "-L" at all, whatever its value.
bool NamesLanguage(std::string_view commandLine);

}  // namespace ecr
