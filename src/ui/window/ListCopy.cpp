#include "ui/window/ListCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/window/QtText.h"

namespace ecr::ui {
namespace {

// The selected rows as ranges [first, last], in order and without overlap. A selection of a
// whole list is one range, however many rows it holds.
std::vector<std::pair<int, int>> SelectedRowRanges(const ReportListCtrl& list) {
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : list.selectionModel()->selection()) {
        ranges.emplace_back(range.top(), range.bottom());
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : ranges) {
        if (!merged.empty() && range.first <= merged.back().second + 1) {
            merged.back().second = std::max(merged.back().second, range.second);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

}  // namespace

QString SelectedLinesText(const ReportListCtrl& list) {
    const LineStore& lines = list.Model().Lines();
    QString text;
    for (const auto& [first, last] : SelectedRowRanges(list)) {
        for (int row = first; row <= last; ++row) {
            const std::size_t index = list.Model().StoreRow(row);
            if (lines.Columns() == 2) {
                text += FromCp1252(lines.Text(index, 0));
                text += QLatin1Char('\t');
                text += FromCp1252(lines.Text(index, 1));
            } else {
                text += FromCp1252(lines.Text(index, 0));
            }
            text += QLatin1Char('\n');
        }
    }
    return text;
}

void CopySelectedLines(const ReportListCtrl& list) {
    const QString text = SelectedLinesText(list);
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

}  // namespace ecr::ui
