#pragma once
// A sheet that keeps what was written, for tests of the workbook fills.
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "shell/Sheet.h"

namespace ecr::test {

struct RecordedBorder {
    int row, firstColumn, columnCount, lineStyle, weight;
    bool operator==(const RecordedBorder&) const = default;
};

class RecordingSheet final : public Sheet {
  public:
    using Cell = std::variant<std::monostate, std::string, double>;
    using Key = std::pair<int, int>;  // row, column

    void SetText(int row, int column, std::string_view text) override {
        cells[{row, column}] = std::string(text);
    }
    void SetNumber(int row, int column, double value) override { cells[{row, column}] = value; }
    void SetNumberFormat(int row, int column, std::string_view format) override {
        formats[{row, column}] = std::string(format);
    }
    void SetBold(int row, int column) override { bold[{row, column}] = true; }
    void SetColumnWidth(int column, double width) override { widths[column] = width; }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override {
        borders.push_back({row, firstColumn, columnCount, lineStyle, weight});
    }

    // The text of a cell ("" when it holds none).
    std::string Text(int row, int column) const {
        auto it = cells.find({row, column});
        return it != cells.end() && std::holds_alternative<std::string>(it->second)
                   ? std::get<std::string>(it->second)
                   : std::string();
    }

    std::map<Key, Cell> cells;
    std::map<Key, std::string> formats;
    std::map<Key, bool> bold;
    std::map<int, double> widths;
    std::vector<RecordedBorder> borders;
};

}  // namespace ecr::test
