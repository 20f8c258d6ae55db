#pragma once
// The options of `ecrreport PROGRAM [options]`, as parsed; an option not given stays empty and
// the program's default applies.
#include <optional>
#include <string>
#include <vector>

#include "cli/OutputFormats.h"

namespace ecr::cli {

struct CliOptions {
    std::string program;               // hourgrid, shelfcount, tapescope, keytrail
    std::string folder;                // -C; empty: the current folder
    std::vector<std::string> folders;  // FOLDER...: more register folders, after -C's
    // -j: folders read at a time, or the threads of one folder's rows; at least 1; 0: the
    // processor count
    int jobs = 0;
    std::string outputDir;  // --output-dir: a file per folder
    int language = 0;
    const OutputFormat* format = &DefaultOutputFormat();  // a row of AllOutputFormats()
    std::string output;                                   // -o; empty or "-": standard output

    std::optional<std::string> report;
    std::optional<std::string> timePeriods;
    std::optional<std::string> groups;
    std::optional<std::string> fileTable;
    std::optional<std::string> descriptorFile;
    std::optional<int> hasDescriptor;
    std::optional<std::string> currency;
    std::optional<int> zeroSkipScreen;
    std::optional<int> zeroSkipExcel;
    std::optional<std::string> journal;
    std::optional<std::string> types;
    std::optional<std::string> chart;  // hourgrid: the chart of the day instead of the report

    // csv: whether the rows come after a header; a folder of many run as one gives none.
    bool dataHeader = true;

    bool ToStandardOutput() const { return output.empty() || output == "-"; }

    bool operator==(const CliOptions&) const = default;
};

}  // namespace ecr::cli
