#pragma once
// Data rows as JSON Lines: one object a line, its members named as the columns, in their order;
// UTF-8. Texts are strings (the double quote, the backslash and every control character escaped),
// numbers are JSON numbers, flags true or false, number lists arrays of numbers; an empty number
// or flag is null.
#include <span>
#include <string>
#include <string_view>

#include "core/DataRows.h"

namespace ecr {

// One line; `fields` as DataRows gives them (Windows-1252 texts).
void AppendJsonLine(std::string& out, std::span<const DataColumn> columns,
                    std::span<const std::string_view> fields);

}  // namespace ecr
