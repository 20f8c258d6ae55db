// The command-line scan of every program, two ways.
//
// Any line: the language is a row of the tables, a text value holds no "*" and ends in no white
// space, and the programs get only the options they have.
//
// A line joined from values by the register's rule (the program path, a blank, then the options
// in any order, each "-L", "-F", "-ft" or "-f1" with its value right after it, a "*" between
// two options): the scan must give back every value the program has, the language as the C
// library reads the number (0 outside 0-11). A value holds no "*", no option text and no white
// space at its end; the input's values are made so.
//
// Input: a byte choosing the program (bits 0-1) and the way (bit 2: joined). Any line: the line
// as the rest. Joined: a byte of the options present (bits 0-3: language, folder, file table,
// descriptor file; bit 4: a "*" after the last), a byte choosing their order, then the program
// path, the language text, the folder, the file table and the descriptor file, one piece each.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "core/Program.h"
#include "viewer/CommandLineScan.h"

namespace {

using namespace ecr;

constexpr std::string_view kWhiteSpace(" \t\n\v\f\r");

void RequireTextValue(const std::optional<std::string>& value) {
    if (!value) {
        return;
    }
    fuzz::Require(value->find('*') == std::string::npos, "a value holding \"*\"");
    const bool endsInSpace =
        !value->empty() && kWhiteSpace.find(value->back()) != std::string::npos;
    fuzz::Require(!endsInSpace, "a value ending in white space");
}

void CheckAnyLine(Program program, const std::string& line) {
    const CommandLineOptions options = ScanCommandLine(program, line);
    fuzz::Require(options.languageIndex >= 0 && options.languageIndex <= 11,
                  "a language outside 0-11");
    RequireTextValue(options.folder);
    RequireTextValue(options.fileTable);
    RequireTextValue(options.descriptorFile);
    fuzz::Require(options.folder || (!options.fileTable && !options.descriptorFile),
                  "a file without the folder");
    const bool hasFileTable = program == Program::Hourgrid || program == Program::Shelfcount;
    fuzz::Require(hasFileTable || !options.fileTable, "a file table for a program without one");
    fuzz::Require(program == Program::Shelfcount || !options.descriptorFile,
                  "a descriptor file for a program without one");
}

// The text made a value the rule can carry: no "*", no "-" that would begin an option text
// ("-L", "-F", "-f"), no white space at the end.
std::string AsValue(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '-' && std::string_view("LFf").find(text[i + 1]) != std::string::npos) {
            text[i] = '_';
        }
    }
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    return text;
}

// A language text of blanks, signs and digits only, as a user or host utility may give it.
std::string AsLanguageText(const std::string& text) {
    constexpr std::string_view kAlphabet(" \t+-0123456789");
    std::string out;
    for (const char c : text.substr(0, 24)) {
        const bool kept = kAlphabet.find(c) != std::string_view::npos;
        out += kept ? c : kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
    }
    return out;
}

// The language as the C library reads the number after "-L".
int LanguageOf(const std::string& text) {
    const long number = std::strtol(text.c_str(), nullptr, 10);
    return number >= 0 && number <= 11 ? static_cast<int>(number) : 0;
}

void CheckJoinedLine(Program program, fuzz::FuzzInput& input) {
    const std::uint8_t present = input.Byte();
    const std::uint8_t order = input.Byte();
    const std::string path = AsValue(input.PieceText());
    const std::string language = AsLanguageText(input.PieceText());
    const std::array<std::string, 3> values{AsValue(input.PieceText()), AsValue(input.PieceText()),
                                            AsValue(input.PieceText())};

    // Option i of "-L", "-F", "-ft", "-f1" with its value, in the order's permutation.
    constexpr std::array<std::string_view, 4> kOptions{"-L", "-F", "-ft", "-f1"};
    std::array<int, 4> permutation{0, 1, 2, 3};
    for (int i = 0; i < order % 24; ++i) {
        std::next_permutation(permutation.begin(), permutation.end());
    }
    std::string line = path + " ";
    bool first = true;
    for (const int option : permutation) {
        if ((present >> option & 1) == 0) {
            continue;
        }
        line += first ? "" : "*";
        line += kOptions[static_cast<std::size_t>(option)];
        line += option == 0 ? language : values[static_cast<std::size_t>(option - 1)];
        first = false;
    }
    if ((present & 0x10) != 0) {
        line += "*";
    }

    auto given = [present, &values](int option) -> std::optional<std::string> {
        if ((present >> option & 1) == 0 || (present & 2) == 0) {
            return std::nullopt;
        }
        return values[static_cast<std::size_t>(option - 1)];
    };
    CommandLineOptions expected;
    expected.languageIndex = (present & 1) != 0 ? LanguageOf(language) : 0;
    expected.folder = given(1);
    if (program == Program::Hourgrid || program == Program::Shelfcount) {
        expected.fileTable = given(2);
    }
    if (program == Program::Shelfcount) {
        expected.descriptorFile = given(3);
    }
    fuzz::Require(ScanCommandLine(program, line) == expected,
                  "joined values that do not scan back to themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    const auto program = static_cast<Program>(choice % 4);
    if ((choice & 0x04) != 0) {
        CheckJoinedLine(program, input);
    } else {
        CheckAnyLine(program, fuzz::FuzzInput::Text(input.Rest()));
    }
    return 0;
}
