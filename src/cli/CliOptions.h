#pragma once
// The options of `ecrreport PROGRAM [options]`, as parsed; an option not given stays empty and
// the program's default applies.
#include <optional>
#include <string>

namespace ecr::cli {

struct CliOptions {
    std::string program;  // hourgrid, shelfcount, tapescope, keytrail
    std::string folder;   // -C; empty: the current folder
    int language = 0;
    std::string format = "lines";  // lines, text, xlsx, pdf
    std::string output;            // -o; empty or "-": standard output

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

    bool ToStandardOutput() const { return output.empty() || output == "-"; }

    bool operator==(const CliOptions&) const = default;
};

}  // namespace ecr::cli
