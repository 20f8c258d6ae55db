// The command-line scan of every program on any command line. Whatever the line, the language
// is a row of the tables, a text value holds no "*" and ends in no white space, and the
// programs get only the options they have.
//
// Input: a byte choosing the program, then the command line as the rest.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "shell/CommandLineScan.h"
#include "shell/Program.h"

namespace {

using namespace ecr;

void RequireTextValue(const std::optional<std::string>& value) {
    if (!value) {
        return;
    }
    fuzz::Require(value->find('*') == std::string::npos, "a value holding \"*\"");
    const bool endsInSpace =
        !value->empty() && std::string_view(" \t\n\v\f\r").find(value->back()) != std::string::npos;
    fuzz::Require(!endsInSpace, "a value ending in white space");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto program = static_cast<Program>(input.Byte() % 4);
    const std::string line = fuzz::FuzzInput::Text(input.Rest());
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
    return 0;
}
