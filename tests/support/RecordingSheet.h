#pragma once
// A sheet that keeps what was written, for tests of the workbook fills.
#include <map>
#include <memory>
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

    // The calls after StartWorksheet go to the worksheet it started.
    void SetText(int row, int column, std::string_view text) override {
        if (!worksheets.empty()) {
            return Last().SetText(row, column, text);
        }
        cells[{row, column}] = std::string(text);
    }
    void SetNumber(int row, int column, double value) override {
        if (!worksheets.empty()) {
            return Last().SetNumber(row, column, value);
        }
        cells[{row, column}] = value;
    }
    void SetNumberFormat(int row, int column, std::string_view format) override {
        if (!worksheets.empty()) {
            return Last().SetNumberFormat(row, column, format);
        }
        formats[{row, column}] = std::string(format);
    }
    void SetBold(int row, int column) override {
        if (!worksheets.empty()) {
            return Last().SetBold(row, column);
        }
        bold[{row, column}] = true;
    }
    void SetColumnWidth(int column, double width) override {
        if (!worksheets.empty()) {
            return Last().SetColumnWidth(column, width);
        }
        widths[column] = width;
    }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override {
        if (!worksheets.empty()) {
            return Last().SetBottomBorder(row, firstColumn, columnCount, lineStyle, weight);
        }
        borders.push_back({row, firstColumn, columnCount, lineStyle, weight});
    }
    void StartWorksheet(std::string_view name) override {
        worksheets.push_back({std::string(name), std::make_unique<RecordingSheet>()});
    }
    void AddColumnChart(const SheetColumnChart& chart) override {
        if (!worksheets.empty()) {
            return Last().AddColumnChart(chart);
        }
        charts.push_back(chart);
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
    RecordingSheet& Last() { return *worksheets.back().sheet; }
};

}  // namespace ecr::test
