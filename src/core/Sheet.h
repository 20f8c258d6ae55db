#pragma once
// One worksheet being filled. Rows and columns count from 1 (column 1 is "A"). Texts are
// Windows-1252 and always stay texts, whatever they begin with.
#include <string>
#include <string_view>

namespace ecr {

// Border values as the spreadsheet program names them.
inline constexpr int kLineStyleDouble = -4119;
inline constexpr int kLineStyleBlockEnd = 2;  // the thin line under each block of a report
inline constexpr int kBorderWeightThin = 2;
inline constexpr int kBorderWeightThick = 4;

// A column chart over a table of the current worksheet: one series, the values in
// `valueColumn` of rows firstRow ... lastRow over the categories in `categoryColumn` of the same
// rows, named by the cell above its first value; its top left corner in cell (anchorRow,
// anchorColumn).
struct SheetColumnChart {
    std::string title;
    int firstRow = 0;
    int lastRow = 0;
    int categoryColumn = 0;
    int valueColumn = 0;
    int anchorRow = 0;
    int anchorColumn = 0;
};

class Sheet {
  public:
    virtual ~Sheet() = default;

    virtual void SetText(int row, int column, std::string_view text) = 0;
    virtual void SetNumber(int row, int column, double value) = 0;
    // A number format such as "0.00" for the cell, set before or after its value.
    virtual void SetNumberFormat(int row, int column, std::string_view format) = 0;
    virtual void SetBold(int row, int column) = 0;
    virtual void SetColumnWidth(int column, double width) = 0;
    // A bottom border under `columnCount` cells from (row, firstColumn).
    virtual void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                                 int weight) = 0;
    // The calls after this one fill a new worksheet named `name`, after those before it.
    virtual void StartWorksheet(std::string_view name) = 0;
    virtual void AddColumnChart(const SheetColumnChart& chart) = 0;
};

}  // namespace ecr
