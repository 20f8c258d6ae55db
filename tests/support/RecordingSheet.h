#pragma once
// A sheet that keeps what was written, for tests of the workbook fills.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/Sheet.h"

namespace ecr::test {

struct RecordedBorder {
    int row, firstColumn, columnCount, lineStyle, weight;
    bool operator==(const RecordedBorder&) const = default;
};

class RecordingSheet final : public Sheet {
  public:
    using Cell = std::variant<std::monostate, std::string, double>;
    using Key = std::pair<int, int>;  // row, column

    // The calls after StartWorksheet go to the worksheet it started.
    void SetText(int row, int column, std::string_view text) override {
        Current().cells[{row, column}] = std::string(text);
    }
    void SetNumber(int row, int column, double value) override {
        Current().cells[{row, column}] = value;
    }
    void SetNumberFormat(int row, int column, std::string_view format) override {
        Current().formats[{row, column}] = std::string(format);
    }
    void SetBold(int row, int column) override { Current().bold[{row, column}] = true; }
    void SetColumnWidth(int column, double width) override { Current().widths[column] = width; }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override {
        Current().borders.push_back({row, firstColumn, columnCount, lineStyle, weight});
    }
    void StartWorksheet(std::string_view name) override {
        worksheets.push_back({std::string(name), std::make_unique<RecordingSheet>()});
    }
    void AddColumnChart(const SheetColumnChart& chart) override {
        Current().charts.push_back(chart);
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
    std::vector<SheetColumnChart> charts;
    // The worksheets after this one, with their names.
    struct Worksheet {
        std::string name;
        std::unique_ptr<RecordingSheet> sheet;
    };
    std::vector<Worksheet> worksheets;

  private:
    // This sheet until a worksheet is started, then the last one started.
    RecordingSheet& Current() { return worksheets.empty() ? *this : *worksheets.back().sheet; }
};

}  // namespace ecr::test
