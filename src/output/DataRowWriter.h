#pragma once
// How a data format writes the rows of one set of columns. A writer is made once for the columns,
// so that what all rows have in common (the members' names, a file name that stays the same from
// row to row) is prepared once rather than for every row.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ecr {

class DataRowWriter {
  public:
    virtual ~DataRowWriter() = default;
    // Appends one row to `out`; `fields` as DataRows gives them (Windows-1252 texts).
    virtual void Append(std::string& out, std::span<const std::string_view> fields) = 0;
};

// The most bytes a field of `bytes` bytes becomes in a data format, quotes, escapes and the
// separators of a number list included, with the slack a table rewrite needs (ByteTable.h).
constexpr std::size_t DataFieldRoom(std::size_t bytes) {
    return 8 * bytes + 16;
}

}  // namespace ecr
