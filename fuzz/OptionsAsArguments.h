#pragma once
// The command line that gives a parsed option set of ecrreport again: the program, then every
// option that is set in its long form with the value after "=", so that a value beginning with
// "-" stays a value (an empty value follows as an argument of its own), then the more folders
// after "--", so that none is taken for an option.
#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace ecr::fuzz {

inline std::vector<std::string> OptionsAsArguments(const cli::CliOptions& o) {
    std::vector<std::string> args{"ecrreport", o.program};
    auto add = [&args](const char* option, const std::string& value) {
        if (value.empty()) {
            args.insert(args.end(), {option, ""});  // "--report=" would be a missing value
        } else {
            args.push_back(std::string(option) + "=" + value);
        }
    };
    auto addText = [&add](const char* option, const std::optional<std::string>& value) {
        if (value) {
            add(option, *value);
        }
    };
    auto addNumber = [&add](const char* option, const std::optional<int>& value) {
        if (value) {
            add(option, std::to_string(*value));
        }
    };
    if (!o.folder.empty()) {
        add("--folder", o.folder);
    }
    if (o.jobs != 0) {
        add("--jobs", std::to_string(o.jobs));
    }
    if (!o.outputDir.empty()) {
        add("--output-dir", o.outputDir);
    }
    add("--language", std::to_string(o.language));
    if (!o.chart) {
        add("--format", std::string(o.format->name));  // the chart excludes it
    }
    if (!o.output.empty()) {
        add("--output", o.output);
    }
    addText("--report", o.report);
    addText("--time-periods", o.timePeriods);
    addText("--groups", o.groups);
    addText("--file-table", o.fileTable);
    addText("--descriptor-file", o.descriptorFile);
    addNumber("--has-descriptor", o.hasDescriptor);
    addText("--currency", o.currency);
    addNumber("--zero-skip-screen", o.zeroSkipScreen);
    addNumber("--zero-skip-excel", o.zeroSkipExcel);
    addText("--journal", o.journal);
    addText("--types", o.types);
    addText("--chart", o.chart);
    if (!o.folders.empty()) {
        args.push_back("--");
        args.insert(args.end(), o.folders.begin(), o.folders.end());
    }
    return args;
}

}  // namespace ecr::fuzz
