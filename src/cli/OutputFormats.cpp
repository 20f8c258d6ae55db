#include "cli/OutputFormats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "cli/StreamedDataRows.h"
#include "output/CsvRows.h"
#include "output/JsonLinesRows.h"

namespace ecr::cli {
namespace {

template <typename Writer>
std::unique_ptr<DataRowWriter> MakeWriter(std::span<const DataColumn> columns) {
    return std::make_unique<Writer>(columns);
}

constexpr DataFormat kCsv{AppendCsvHeader, MakeWriter<CsvRecordWriter>};
constexpr DataFormat kJsonLines{nullptr, MakeWriter<JsonLineWriter>};

const std::array<OutputFormat, 6> kFormats = {{
    {"lines", ".txt", OutputShape::Lines, AppendLinesRow, nullptr, nullptr},
    {"text", ".txt", OutputShape::Lines, AppendTextRow, nullptr, &Report::HasTextExport},
    {"xlsx", ".xlsx", OutputShape::Workbook, nullptr, nullptr, &Report::HasSheetExport},
    {"pdf", ".pdf", OutputShape::Pages, nullptr, nullptr, nullptr},
    {"csv", ".csv", OutputShape::DataRows, nullptr, &kCsv, nullptr},
    {"jsonl", ".jsonl", OutputShape::DataRows, nullptr, &kJsonLines, nullptr},
}};

}  // namespace

std::span<const OutputFormat> AllOutputFormats() {
    return kFormats;
}

const OutputFormat& DefaultOutputFormat() {
    return kFormats.front();
}

const OutputFormat* OutputFormatNamed(std::string_view name) {
    for (const OutputFormat& format : kFormats) {
        if (format.name == name) {
            return &format;
        }
    }
    return nullptr;
}

const OutputFormat* OutputFormatOfFileName(std::string_view name) {
    const std::size_t dot = name.find_last_of("./\\");
    if (dot == std::string_view::npos || name[dot] != '.') {
        return nullptr;
    }
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".ndjson") {
        extension = ".jsonl";
    }
    for (const OutputFormat& format : kFormats) {
        if (format.extension == extension) {
            return &format;
        }
    }
    return nullptr;
}

std::vector<const OutputFormat*> FormatsOf(const Report& report) {
    std::vector<const OutputFormat*> formats;
    for (const OutputFormat& format : kFormats) {
        if (format.OfferedBy(report)) {
            formats.push_back(&format);
        }
    }
    return formats;
}

}  // namespace ecr::cli
