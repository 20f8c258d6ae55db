#include "ui/commands/OutputLines.h"

#include <algorithm>
#include <vector>

namespace ecr::ui {

OutputLines::OutputLines(const ReportListModel& model, bool asShown) : model_(model) {
    const bool reordered = asShown && model.IsOrdered();
    if (!model.IsFiltered() && !reordered) {
        return;
    }
    std::vector<std::size_t> rows(static_cast<std::size_t>(model.rowCount()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = model.StoreRow(static_cast<int>(row));
    }
    if (!reordered) {
        std::sort(rows.begin(), rows.end());
    }
    const LineStore& lines = model.Lines();
    LineStore& copy = copy_.emplace(lines.Columns());
    copy.SetCaption(lines.Caption());
    // A copy its limits refuse holds the rows before.
    for (const std::size_t row : rows) {
        if (!copy.AppendRow(lines.Text(row, 0), lines.Text(row, lines.Columns() - 1))) {
            break;
        }
    }
}

}  // namespace ecr::ui
