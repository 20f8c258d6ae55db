#include "cli/StreamedDataRows.h"

#include <algorithm>

namespace ecr::cli {

std::vector<DataColumn> ToolDataColumns(std::span<const DataColumn> reportColumns) {
    std::vector<DataColumn> columns{{"folder", FieldType::Name}};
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
    fields_.reserve(columns_.size());
}

void StreamedDataRows::AppendRow(std::span<const std::string_view> fields) {
    fields_.assign(1, folder_);
    fields_.insert(fields_.end(), fields.begin(), fields.end());
    fields_.resize(columns_.size());
    writer_->Append(out_.Pending(), fields_);
    out_.FlushFull();
    ++count_;
}

}  // namespace ecr::cli
