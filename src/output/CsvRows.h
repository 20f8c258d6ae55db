#pragma once
// Data rows as CSV (RFC 4180): fields separated by commas, records ended by CR LF, a field that
// holds a comma, a double quote, a CR or a LF put in double quotes with its double quotes
// doubled; UTF-8. Flags are "true" and "false", a number list its numbers separated by blanks.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataRows.h"
#include "output/DataRowWriter.h"
#include "output/LeadingNames.h"
#include "output/RowRoom.h"

namespace ecr {

// The header record: the column names.
void AppendCsvHeader(std::string& out, std::span<const DataColumn> columns);
// One record; `fields` as DataRows gives them (Windows-1252 texts).
void AppendCsvRecord(std::string& out, std::span<const DataColumn> columns,
                     std::span<const std::string_view> fields);

// The records of `columns`, as AppendCsvRecord writes them.
class CsvRecordWriter final : public DataRowWriter {
  public:
    explicit CsvRecordWriter(std::span<const DataColumn> columns);

    void Append(std::string& out, std::span<const std::string_view> fields) override;

  private:
    std::vector<FieldType> types_;
    LeadingNames names_;
    RowRoom room_;
};

}  // namespace ecr
