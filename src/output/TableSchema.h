#pragma once
// The columns of a report's data rows as a Frictionless Table Schema (JSON, version 2), for a
// reader to take each column by its type: a text is a string (a PLU code keeps its zeros), a
// count or an amount a number, a flag a boolean written true or false and never missing, a number
// list a list of integers separated by blanks (an array in JSON Lines), an empty field a missing
// value.
#include <span>
#include <string>

#include "core/DataRows.h"

namespace ecr {

std::string TableSchemaJson(std::span<const DataColumn> columns);

}  // namespace ecr
