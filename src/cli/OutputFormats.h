#pragma once
// The formats in which the tool writes a report, one row each: `--format` names a row once, and
// everything after asks the row, never the name.
#include <span>
#include <string_view>
#include <vector>

#include "cli/RowFormat.h"
#include "core/Report.h"

namespace ecr::cli {

struct DataFormat;

// How a format takes the report.
enum class OutputShape {
    Lines,     // the report's lines, written as they come
    Pages,     // the report's lines, paged as they come
    Workbook,  // the workbook filled from the register files after the build
    DataRows,  // the data rows read from the register files, written as they come
};

struct OutputFormat {
    std::string_view name;       // as --format takes it
    std::string_view extension;  // of a file of --output-dir
    OutputShape shape;
    RowFormat row;           // OutputShape::Lines: how a line is written
    const DataFormat* data;  // OutputShape::DataRows: how a data row is written
    // What a report must have for the format to be offered; null: every report has it.
    bool (Report::*offered)() const;

    // Pages and workbooks are binary: they are written only where -o says.
    bool NeedsFile() const { return shape == OutputShape::Pages || shape == OutputShape::Workbook; }
    // The build leaves nothing that is written: the output reads the register files afresh.
    bool WritesFromFiles() const {
        return shape == OutputShape::Workbook || shape == OutputShape::DataRows;
    }
    bool OfferedBy(const Report& report) const { return offered == nullptr || (report.*offered)(); }
};

// Every format, the default first.
std::span<const OutputFormat> AllOutputFormats();

// The format given when --format is not.
const OutputFormat& DefaultOutputFormat();

// The format named `name`; null for another name.
const OutputFormat* OutputFormatNamed(std::string_view name);

// The format a file named `name` is written in by its extension, whatever its case (".txt" lines,
// ".xlsx", ".pdf", ".csv", ".jsonl" or ".ndjson" jsonl); null for another extension.
const OutputFormat* OutputFormatOfFileName(std::string_view name);

// The formats offered by a program whose report is `report`, the default first.
std::vector<const OutputFormat*> FormatsOf(const Report& report);

}  // namespace ecr::cli
