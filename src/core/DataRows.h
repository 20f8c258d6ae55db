#pragma once
// A report's figures as data for scripts and spreadsheets: named, typed columns, and one row of
// field texts per row of the report's workbook (Keytrail: per entry of its list). Texts are
// Windows-1252 bytes; numbers are the exact decimal texts the register's packed-BCD digits spell
// ("-0.07", "12.50", "3"), never made through floating point; an empty field has no value.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace ecr {

enum class FieldType : std::uint8_t {
    Text,        // any text of the register (Windows-1252)
    Name,        // a file or folder name as the system gives it (UTF-8, as a rule)
    Number,      // an optional "-", digits, optionally "." and digits
    Flag,        // "1" true, "0" false
    NumberList,  // whole numbers separated by one blank: "0 1 6"
};

struct DataColumn {
    std::string_view name;  // snake_case, the same in every format
    FieldType type;
    std::string_view description = {};  // what the column holds, a phrase for the table schema
    bool whole = false;                 // Number: whole numbers alone
};

// The columns of `first`, then those of `second`.
template <std::size_t First, std::size_t Second>
constexpr std::array<DataColumn, First + Second> JoinColumns(
    const std::array<DataColumn, First>& first, const std::array<DataColumn, Second>& second) {
    std::array<DataColumn, First + Second> joined{};
    std::copy(first.begin(), first.end(), joined.begin());
    std::copy(second.begin(), second.end(), joined.begin() + First);
    return joined;
}

// The first column of every report: the file its rows come from, by its name in the folder.
inline constexpr std::array<DataColumn, 1> kFileColumn = {
    {{"file", FieldType::Name, "the register file the row comes from, named as in its folder"}}};

class DataRowsPart;

class DataRows {
  public:
    virtual ~DataRows() = default;
    // One row: a field for each of the report's columns, in their order.
    virtual void AppendRow(std::span<const std::string_view> fields) = 0;

    // How many threads may make rows at once, each into parts of its own; 1: the rows come
    // through AppendRow alone.
    virtual unsigned PartThreads() const { return 1; }
    // An empty part for rows of the same columns, to be filled on any one thread at a time; only
    // where PartThreads() is above 1.
    virtual std::unique_ptr<DataRowsPart> NewPart() { return nullptr; }
    // Moves the rows of `part` (from NewPart) after the rows here and leaves it empty.
    virtual void AppendPart(DataRowsPart& part) { static_cast<void>(part); }
};

// Rows made apart from the rows they are to follow, until DataRows::AppendPart moves them there.
class DataRowsPart : public DataRows {};

}  // namespace ecr
