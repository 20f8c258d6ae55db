#include "cli/StreamedDataRows.h"

#include <algorithm>

#include "cli/PartBytes.h"
#include "register/RecordRowsInParts.h"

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

namespace {

// The folder stays the first field; the report's fields follow it, and a column the report gives
// no field for is empty.
void AppendAfterFolder(DataRowWriter& writer, std::vector<std::string_view>& row,
                       std::span<const std::string_view> fields, std::string& out) {
    const std::size_t given = std::min(fields.size(), row.size() - 1);
    std::copy_n(fields.begin(), given, row.begin() + 1);
    std::fill(row.begin() + 1 + static_cast<std::ptrdiff_t>(given), row.end(), std::string_view());
    writer.Append(out, row);
}

}  // namespace

// Rows written as the stream writes them, with a writer of their own, into bytes of their own.
class alignas(kWorkerAlignment) StreamedDataRows::Part final : public DataRowsPart {
  public:
    explicit Part(const StreamedDataRows& whole)
        : writer_(whole.format_.rows(whole.columns_)), row_(whole.fields_) {}

    void AppendRow(std::span<const std::string_view> fields) override {
        AppendAfterFolder(*writer_, row_, fields, made.bytes);
        ++made.rows;
    }

    PartBytes made;

  private:
    std::unique_ptr<DataRowWriter> writer_;
    std::vector<std::string_view> row_;
};

StreamedDataRows::StreamedDataRows(std::string_view folder,
                                   std::span<const DataColumn> reportColumns,
                                   const DataFormat& format, OutputStream& out, unsigned threads)
    : folder_(folder),
      format_(format),
      columns_(ToolDataColumns(reportColumns)),
      writer_(format.rows(columns_)),
      out_(out),
      threads_(threads) {
    fields_.resize(columns_.size());
    fields_.front() = folder_;
}

void StreamedDataRows::AppendRow(std::span<const std::string_view> fields) {
    AppendAfterFolder(*writer_, fields_, fields, out_.Pending());
    out_.FlushFull();
    ++count_;
}

std::unique_ptr<DataRowsPart> StreamedDataRows::NewPart() {
    return std::make_unique<Part>(*this);
}

void StreamedDataRows::AppendPart(DataRowsPart& part) {
    static_cast<Part&>(part).made.MoveTo(out_, count_);
}

}  // namespace ecr::cli
