#pragma once
// Where every piece of a printed report goes, in twips (1/1440 inch, y growing upwards, so the
// page lies at negative y): a boxed one-line header and 55 lines a page, one or two columns each.
// The plan knows nothing of printers; the painter draws it on a printer or a PDF page.
#include <cstddef>
#include <string>
#include <vector>

#include "output/LineStore.h"

namespace ecr {

inline constexpr int kLinesPerPage = 55;

struct TwipsRect {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const TwipsRect&) const = default;
};

inline constexpr TwipsRect kPrintHeaderRect{500, -500, 6500, -800};

// One column of one line: its rectangle (text clipped to it) and the line and column it shows.
struct PrintedCell {
    TwipsRect rect;
    std::size_t row;
    int column;
};

// The header text: TitleAndFileName of the report title and report name where there is a name
// (Hourgrid, Shelfcount), else "  %s" of the title.
std::string PrintHeader(const std::string& title, const std::string& reportName);

// (item count + 54) / 55: no pages for an empty list.
int PrintPageCount(std::size_t lineCount);

// The cells of page `page` (from 1): lines from top -1500 with a pitch of 250; one column from
// x 500 to 6500, or two from 500 to 1200 and from 1200 to 6500.
std::vector<PrintedCell> PrintPageCells(const LineStore& lines, int page);

}  // namespace ecr
