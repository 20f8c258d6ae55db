#pragma once
// Where the reports of a fuzz target go: the line store, checked for what every report line
// is (a C string of the register, never holding a NUL), a message sink that checks every
// message is one of the system's fixed texts, and a sheet that keeps nothing but checks every
// cell is inside the sheet and every number finite.
#include <cmath>
#include <string_view>

#include "FuzzFolder.h"
#include "core/Sheet.h"
#include "core/UserMessages.h"
#include "output/LineStore.h"

namespace ecr::fuzz {

inline void RequireCStringLines(const LineStore& lines) {
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        for (int column = 0; column < lines.Columns(); ++column) {
            const std::string_view text = lines.Text(row, column);
            Require(text.find('\0') == std::string_view::npos, "a NUL in a line");
        }
    }
}

class MessageSink final : public UserMessages {
  public:
    // `expected`: the text every message begins with ("FILE OPEN ERROR").
    explicit MessageSink(std::string_view expected) : expected_(expected) {}

    void ShowMessage(std::string_view text) override {
        Require(text.substr(0, expected_.size()) == expected_, "a message of another text");
        ++shown_;
    }
    int Shown() const { return shown_; }

  private:
    std::string_view expected_;
    int shown_ = 0;
};

class NullSheet final : public Sheet {
  public:
    void SetText(int row, int column, std::string_view) override { Cell(row, column); }
    void SetNumber(int row, int column, double value) override {
        Cell(row, column);
        Require(std::isfinite(value), "a number that no workbook holds");
    }
    void SetNumberFormat(int row, int column, std::string_view) override { Cell(row, column); }
    void SetBold(int row, int column) override { Cell(row, column); }
    void SetColumnWidth(int column, double) override { Cell(1, column); }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int, int) override {
        Cell(row, firstColumn);
        Require(columnCount >= 1, "a border over no cells");
    }
    void StartWorksheet(std::string_view name) override {
        Require(!name.empty(), "a worksheet without a name");
    }
    void AddColumnChart(const SheetColumnChart& chart) override {
        Cell(chart.firstRow, chart.valueColumn);
        Require(chart.lastRow >= chart.firstRow, "a chart over no rows");
    }

  private:
    // Rows and columns count from 1.
    static void Cell(int row, int column) {
        Require(row >= 1 && column >= 1, "a cell outside the sheet");
    }
};

}  // namespace ecr::fuzz
