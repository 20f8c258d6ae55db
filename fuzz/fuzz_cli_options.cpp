// ecrreport's option parsing on any argument list, nothing run. A list that parses must print
// back (OptionsAsArguments.h) to a list that parses to the same options; one that does not gives
// the usage status 2 with a reason, or 0 after the help or the version. Every argument is also
// read as a "--types" list, which must be accepted exactly when it is "all", "none" or type
// numbers 0-13 separated by commas, and must then name those types and print back to itself.
//
// Input: the arguments after the tool's name, one piece each (cut at a NUL, as argv is).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "OptionsAsArguments.h"
#include "cli/Commands.h"
#include "journal/TypeList.h"

namespace {

using namespace ecr;

constexpr std::size_t kMostArguments = 24;

struct Parsed {
    cli::ParsedCommandLine result;
    std::string out;
    std::string err;
};

Parsed Parse(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    const cli::ParsedCommandLine result =
        cli::ParseCommandLine(static_cast<int>(args.size()), argv.data(), out, err);
    return {result, out.str(), err.str()};
}

// The types a list names, read by the list's own rule; nothing when it breaks the rule.
std::optional<std::uint16_t> TypesNamed(std::string_view list) {
    if (list == "all") {
        return journal::kAllTransactionTypes;
    }
    if (list == "none") {
        return 0;
    }
    std::uint16_t types = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        std::string_view item = list.substr(at, end - at);
        if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        item.remove_prefix(std::min(item.find_first_not_of('0'), item.size()));  // leading zeros
        const int type = item.empty() ? 0 : item.size() > 2 ? 100 : std::stoi(std::string(item));
        if (type >= journal::kTransactionTypeCount) {
            return std::nullopt;
        }
        types = static_cast<std::uint16_t>(types | 1u << type);
        if (end == list.size()) {
            return types;
        }
        at = end + 1;
    }
}

std::string TypesAsList(std::uint16_t types) {
    std::string list;
    for (int type = 0; type < journal::kTransactionTypeCount; ++type) {
        if ((types >> type & 1) != 0) {
            list += (list.empty() ? "" : ",") + std::to_string(type);
        }
    }
    return list.empty() ? "none" : list;
}

void CheckTypeList(std::string_view list) {
    const std::optional<journal::TypeFilter> filter = journal::ParseTypeList(list);
    const std::optional<std::uint16_t> named = TypesNamed(list);
    fuzz::Require(filter.has_value() == named.has_value(), "a type list taken against its rule");
    if (!filter) {
        return;
    }
    fuzz::Require(filter->tickedTypes == *named, "a type list naming other types");
    const std::optional<journal::TypeFilter> again =
        journal::ParseTypeList(TypesAsList(filter->tickedTypes));
    fuzz::Require(again && *again == *filter, "a type list that does not print back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    std::vector<std::string> args{"ecrreport"};
    while (!input.Empty() && args.size() <= kMostArguments) {
        const std::string arg = input.PieceText();
        args.push_back(arg.substr(0, arg.find('\0')));
        CheckTypeList(args.back());
    }

    const Parsed parsed = Parse(args);
    if (!parsed.result.options) {
        const int status = parsed.result.status;
        fuzz::Require(status == 0 || status == 2, "a parse ending in another status");
        fuzz::Require(status == 0 ? !parsed.out.empty() : !parsed.err.empty(),
                      "a parse ending without its text");
        return 0;
    }
    const cli::CliOptions& options = *parsed.result.options;
    const Parsed again = Parse(fuzz::OptionsAsArguments(options));
    if (!again.result.options) {
        std::fprintf(stderr, "fuzz: %s", again.err.c_str());
    }
    fuzz::Require(again.result.options && *again.result.options == options,
                  "options that do not print back to themselves");
    return 0;
}
