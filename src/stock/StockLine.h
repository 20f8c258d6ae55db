#pragma once
// One line of the PLU stock report, 49 columns as "%018s %20s %9s" lays them out: the code's
// digits right-aligned and filled with zero digits, the descriptor and the count text
// right-aligned and filled with blanks. A longer text widens its field, as the pattern does.
#include <string>
#include <string_view>

namespace ecr::stock {

inline constexpr std::size_t kStockLineWidth = 49;

// Replaces the contents of `line` with the stock line.
void ComposeStockLine(std::string_view codeText, std::string_view descriptor,
                      std::string_view countText, std::string& line);

}  // namespace ecr::stock
