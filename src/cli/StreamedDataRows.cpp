#include "cli/StreamedDataRows.h"

#include <algorithm>

namespace ecr::cli {

std::vector<DataColumn> ToolDataColumns(std::span<const DataColumn> reportColumns) {
    std::vector<DataColumn> columns{
        {"folder", FieldType::Name, "the register folder, as given (. for the current one)"}};
    columns.insert(columns.end(), reportColumns.begin(), reportColumns.end());
    return columns;
}

void WriteDataHeader(const DataFormat& format, std::span<const DataColumn> columns,
                     OutputStream& out) {
    if (format.header != nullptr) {
        format.header(out.Pending(), columns);
        out.FlushFull();
    }
}

StreamedDataRows::StreamedDataRows(std::string_view folder,
                                   std::span<const DataColumn> reportColumns,
                                   const DataFormat& format, OutputStream& out)
    : folder_(folder),
      columns_(ToolDataColumns(reportColumns)),
      writer_(format.rows(columns_)),
      out_(out) {
    fields_.resize(columns_.size());
    fields_.front() = folder_;
}

// The folder stays the first field; the report's fields follow it, and a column the report gives
// no field for is empty.
void StreamedDataRows::AppendRow(std::span<const std::string_view> fields) {
    const std::size_t given = std::min(fields.size(), fields_.size() - 1);
    std::copy_n(fields.begin(), given, fields_.begin() + 1);
    std::fill(fields_.begin() + 1 + static_cast<std::ptrdiff_t>(given), fields_.end(),
              std::string_view());
    writer_->Append(out_.Pending(), fields_);
    out_.FlushFull();
    ++count_;
}

}  // namespace ecr::cli
