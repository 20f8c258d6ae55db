#include "ui/window/StockLineOrder.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "stock/StockLine.h"
#include "ui/window/TextMatch.h"

namespace ecr::ui {
namespace {

constexpr int kDescriptorStart = 19;  // after the code's 18 digits and a blank
constexpr int kCountStart = 40;       // after the descriptor's 20 columns and a blank

// A count text "%d.%02d" in hundredths; nothing for any other text.
std::optional<long long> CountHundredths(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() != point + 3) {
        return std::nullopt;
    }
    long long value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point) {
            continue;
        }
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

struct StockKey {
    std::string_view code;
    std::u16string descriptor;
    std::optional<long long> count;
};

StockKey KeyOf(std::string_view line) {
    StockKey key;
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    key.code = line.substr(0, first);
    if (first != std::string_view::npos && last > first) {
        std::string_view descriptor = line.substr(first + 1, last - first - 1);
        // Without the fill on its left and the count's on its right.
        descriptor.remove_prefix(std::min(descriptor.find_first_not_of(' '), descriptor.size()));
        descriptor.remove_suffix(descriptor.size() - (descriptor.find_last_not_of(' ') + 1));
        AppendFolded(descriptor, key.descriptor);
        key.count = CountHundredths(line.substr(last + 1));
    }
    return key;
}

bool Before(const StockKey& a, const StockKey& b, StockColumn column) {
    switch (column) {
        case StockColumn::Code:
            return a.code < b.code;
        case StockColumn::Descriptor:
            return a.descriptor < b.descriptor;
        case StockColumn::Count:
            return a.count < b.count;
    }
    return false;
}

}  // namespace

std::optional<std::size_t> StockHeadingRow(const LineStore& lines) {
    const std::string rule(stock::kStockLineWidth, '-');
    for (std::size_t row = 1; row < lines.Count(); ++row) {
        if (lines.Text(row) == rule) {
            return row - 1;
        }
    }
    return std::nullopt;
}

StockColumn StockColumnAt(int character) {
    return character < kDescriptorStart ? StockColumn::Code
           : character < kCountStart    ? StockColumn::Descriptor
                                        : StockColumn::Count;
}

int StockColumnWordEnd(std::string_view heading, StockColumn column) {
    const std::size_t start = column == StockColumn::Code         ? 0
                              : column == StockColumn::Descriptor ? kDescriptorStart
                                                                  : kCountStart;
    const std::size_t end = column == StockColumn::Code         ? kDescriptorStart
                            : column == StockColumn::Descriptor ? kCountStart
                                                                : heading.size();
    const std::string_view words =
        heading.substr(0, std::max(start, std::min(end, heading.size())));
    const std::size_t last = words.find_last_not_of(' ');
    return static_cast<int>(last == std::string_view::npos || last < start ? start : last + 1);
}

std::vector<int> StockRowsInOrder(const LineStore& lines, StockOrder order) {
    std::vector<int> rows(lines.Count());
    std::iota(rows.begin(), rows.end(), 0);
    const std::optional<std::size_t> heading = StockHeadingRow(lines);
    if (!heading) {
        return rows;
    }
    const auto first = static_cast<std::ptrdiff_t>(*heading + 2);
    std::vector<StockKey> keys;
    keys.reserve(lines.Count() - static_cast<std::size_t>(first));
    for (std::size_t row = static_cast<std::size_t>(first); row < lines.Count(); ++row) {
        keys.push_back(KeyOf(lines.Text(row)));
    }
    const auto keyOf = [&](int row) -> const StockKey& {
        return keys[static_cast<std::size_t>(row - first)];
    };
    std::stable_sort(rows.begin() + first, rows.end(), [&](int a, int b) {
        return order.descending ? Before(keyOf(b), keyOf(a), order.column)
                                : Before(keyOf(a), keyOf(b), order.column);
    });
    return rows;
}

}  // namespace ecr::ui
