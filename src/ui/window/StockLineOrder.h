#pragma once
// Shelfcount's sorting: the PLU lines of the "PLU STOCK" report by one of their three columns, up
// or down, the lines of equal value in the register's order; the header lines, the column heading
// and the rule under it stay on top. A PLU line (StockLine.h) is the code's digits, a blank, the
// descriptor right-aligned, a blank and the count text, so its first and last blank bound the
// descriptor however wide the fields are.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "output/LineStore.h"

namespace ecr::ui {

enum class StockColumn { Code, Descriptor, Count };

struct StockOrder {
    StockColumn column = StockColumn::Code;
    bool descending = false;
};

// The row of the column heading: the one above the first rule of dashes as wide as a PLU line;
// nothing where the list has no such rule.
std::optional<std::size_t> StockHeadingRow(const LineStore& lines);

// The column of the PLU line under a character position of the heading, from 0.
StockColumn StockColumnAt(int character);

// The character position just past the heading's word over `column`: where the mark of its order
// goes. The column's start where the heading has no word over it.
int StockColumnWordEnd(std::string_view heading, StockColumn column);

// The list's rows in the order: codes as their digits, descriptors without regard to case or
// accents, counts as numbers (a count field without a number, "?", before every number).
std::vector<int> StockRowsInOrder(const LineStore& lines, StockOrder order);

}  // namespace ecr::ui
