#include "output/PrintLayout.h"

#include "core/ReportCaption.h"
#include "platform/Format.h"

namespace ecr {
namespace {

constexpr int kFirstLineTop = -1500;
constexpr int kLinePitch = 250;
constexpr int kPageEnd = kFirstLineTop - kLinesPerPage * kLinePitch;  // -15250

}  // namespace

std::string PrintHeader(const std::string& title, const std::string& reportName) {
    return reportName.empty() ? Format("  %s", title.c_str()) : TitleAndFileName(title, reportName);
}

// Rounds up: 55 lines give 109 / 55 = 1 page, 56 give 110 / 55 = 2.
int PrintPageCount(std::size_t lineCount) {
    return static_cast<int>((lineCount + kLinesPerPage - 1) / kLinesPerPage);
}

std::vector<PrintedCell> PrintPageCells(const LineStore& lines, int page) {
    std::vector<PrintedCell> cells;
    if (page < 1 || page > PrintPageCount(lines.Count())) {
        return cells;
    }
    std::size_t i = static_cast<std::size_t>(page - 1) * kLinesPerPage;
    // The 55th line has its top at -15000; the next y, -15250, equals kPageEnd and ends the page.
    for (int y = kFirstLineTop; i < lines.Count() && y > kPageEnd; ++i, y -= kLinePitch) {
        if (lines.Columns() == 2) {
            cells.push_back({{500, y, 1200, y - kLinePitch}, i, 0});
            cells.push_back({{1200, y, 6500, y - kLinePitch}, i, 1});
        } else {
            cells.push_back({{500, y, 6500, y - kLinePitch}, i, 0});
        }
    }
    return cells;
}

}  // namespace ecr
