#include "viewer/CommandLineScan.h"

#include <algorithm>

#include "core/Language.h"
#include "viewer/ProgramTraits.h"

namespace ecr {
namespace {

// The C library's white space in the "C" locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The language a "-L" value selects: the decimal number at its start as the C library converts
// it (no digits give 0), and 0 for a number outside 0-11.
int LanguageFromValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Past the last row the exact number no longer matters; capping it keeps it in range.
        value = std::min(value * 10 + (text[i] - '0'), kLanguageCount);
    }
    return LanguageRow(negative ? -value : value);
}

// The text after the first occurrence of `option`, or nothing when the option is missing (or,
// with `afterFirstCharacter`, when its first occurrence opens the line).
std::optional<std::string_view> TextAfter(std::string_view line, std::string_view option,
                                          bool afterFirstCharacter) {
    const std::size_t at = line.find(option);
    if (at == std::string_view::npos || (afterFirstCharacter && at == 0)) {
        return std::nullopt;
    }
    return line.substr(at + option.size());
}

// A text value: up to the first "*" or the end, without trailing white space.
std::optional<std::string> TextValue(std::string_view line, std::string_view option) {
    const std::optional<std::string_view> rest = TextAfter(line, option, true);
    if (!rest) {
        return std::nullopt;
    }
    std::string_view value = rest->substr(0, rest->find('*'));
    while (!value.empty() && IsSpace(value.back())) {
        value.remove_suffix(1);
    }
    return std::string(value);
}

void ScanLanguage(std::string_view line, CommandLineOptions& options) {
    const std::optional<std::string_view> rest = TextAfter(line, "-L", false);
    options.languageIndex = rest ? LanguageFromValue(*rest) : 0;
}

void ScanFolder(Program program, std::string_view line, CommandLineOptions& options) {
    options.folder = TextValue(line, "-F");
    if (!options.folder) {
        return;
    }
    const ProgramTraits& traits = TraitsOf(program);
    if (traits.AssociatesFiles()) {
        options.fileTable = TextValue(line, "-ft");
    }
    if (traits.namesDescriptors) {
        options.descriptorFile = TextValue(line, "-f1");
    }
}

}  // namespace

CommandLineOptions ScanCommandLine(Program program, std::string_view commandLine) {
    // Each option is read from the whole line, so the order of the scans does not matter.
    CommandLineOptions options;
    ScanLanguage(commandLine, options);
    ScanFolder(program, commandLine, options);
    return options;
}

bool NamesLanguage(std::string_view commandLine) {
    return TextAfter(commandLine, "-L", false).has_value();
}

}  // namespace ecr
