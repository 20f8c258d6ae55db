#pragma once
// A report's data rows written out as the report gives them, in "csv" or "jsonl", each after a
// first field that names the register folder they come from: memory does not grow with the
// report, and the rows of many folders make one table.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OutputStream.h"
#include "core/DataRows.h"
#include "output/DataRowWriter.h"

namespace ecr::cli {

// How a data format writes: its header (none for jsonl) and the writer of its rows.
struct DataFormat {
    void (*header)(std::string& out, std::span<const DataColumn> columns);
    std::unique_ptr<DataRowWriter> (*rows)(std::span<const DataColumn> columns);
};

// The columns of every row the tool writes: "folder", then those of the report.
std::vector<DataColumn> ToolDataColumns(std::span<const DataColumn> reportColumns);

// Writes the header of `format` for `columns` (ToolDataColumns) to `out`.
void WriteDataHeader(const DataFormat& format, std::span<const DataColumn> columns,
                     OutputStream& out);

class StreamedDataRows final : public DataRows {
  public:
    // `folder` (UTF-8) is the first field of every row; `threads` (at least 1) may make rows at
    // once, in parts.
    StreamedDataRows(std::string_view folder, std::span<const DataColumn> reportColumns,
                     const DataFormat& format, OutputStream& out, unsigned threads = 1);
    StreamedDataRows(const StreamedDataRows&) = delete;
    StreamedDataRows& operator=(const StreamedDataRows&) = delete;

    void AppendRow(std::span<const std::string_view> fields) override;
    unsigned PartThreads() const override { return threads_; }
    std::unique_ptr<DataRowsPart> NewPart() override;
    void AppendPart(DataRowsPart& part) override;

    std::size_t Count() const { return count_; }
    std::span<const DataColumn> Columns() const { return columns_; }

  private:
    class Part;

    std::string folder_;  // as given
    const DataFormat& format_;
    std::vector<DataColumn> columns_;
    std::unique_ptr<DataRowWriter> writer_;
    OutputStream& out_;
    std::vector<std::string_view> fields_;  // the folder_, then the report's fields of a row
    std::size_t count_ = 0;
    unsigned threads_;
};

}  // namespace ecr::cli
