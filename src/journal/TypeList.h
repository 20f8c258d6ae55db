#pragma once
// The transaction types as a command line names them: "all", "none", or type numbers 0-13
// separated by commas ("0,2,10").
#include <optional>
#include <string_view>

#include "journal/TypeFilter.h"

namespace ecr::journal {

// Nothing when the list is malformed: an empty item, a non-digit, a number above 13.
[[nodiscard]] std::optional<TypeFilter> ParseTypeList(std::string_view list);

}  // namespace ecr::journal
