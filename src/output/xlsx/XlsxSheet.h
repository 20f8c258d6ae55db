#pragma once
// Worksheets that are saved as an Office Open XML workbook. Cells are kept until SaveAs, so a
// number format, bold or a border may come before or after a cell's value, as the fills write
// them; a fill that stops early simply never saves. Charts are the workbook's own, drawn by the
// spreadsheet program from the cells they name.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/Sheet.h"

namespace ecr {

class XlsxSheet final : public Sheet {
  public:
    void SetText(int row, int column, std::string_view text) override;
    void SetNumber(int row, int column, double value) override;
    void SetNumberFormat(int row, int column, std::string_view format) override;
    void SetBold(int row, int column) override;
    void SetColumnWidth(int column, double width) override;
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override;
    void StartWorksheet(std::string_view name) override;
    void AddColumnChart(const SheetColumnChart& chart) override;

    // Writes the workbook to `path`, replacing it only once complete. False with
    // `error` set when it cannot be written or holds more than a worksheet can.
    [[nodiscard]] bool SaveAs(const std::string& path, std::string* error) const;

  private:
    enum class Kind : std::uint8_t { Blank, Text, Number };
    struct Cell {
        int row;
        int column;
        Kind kind = Kind::Blank;
        bool bold = false;
        std::uint8_t border = 0;         // the workbook's border style, 0 for none
        std::uint16_t numberFormat = 0;  // index into numberFormats_ + 1, 0 for none
        double number = 0;
        std::uint32_t textBegin = 0;
        std::uint32_t textLength = 0;
    };

    struct Worksheet {
        std::string name;  // UTF-8; empty for the library's own ("Sheet1")
        std::vector<Cell> cells;
        std::unordered_map<std::uint64_t, std::size_t> index;
        std::vector<std::pair<int, double>> widths;
        std::vector<SheetColumnChart> charts;
    };

    // The cell of the current worksheet, or nullptr for one outside the worksheet's limits, which
    // is not kept.
    Cell* At(int row, int column);

    std::vector<Worksheet> worksheets_ = std::vector<Worksheet>(1);
    std::string texts_;  // UTF-8 of every text cell, one after another
    std::vector<std::string> numberFormats_;
    bool outside_ = false;  // a cell outside the worksheet's limits was set
};

}  // namespace ecr
