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

// The room a field of `bytes` bytes needs at most in a data format: a name's byte can become the
// three of U+FFFD, each of which a table rewrite takes six bytes of room for (ByteTable.h); the
// rest covers quotes, and null for each empty number of a list.
constexpr std::size_t DataFieldRoom(std::size_t bytes) {
    return 18 * bytes + 16;
}

// `name` as well-formed UTF-8, each byte that is no part of it as U+FFFD (AppendAsValidUtf8); the
// text stays until the next call on the same thread.
std::string_view NameAsUtf8(std::string_view name);

}  // namespace ecr
