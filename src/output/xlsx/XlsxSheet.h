#pragma once
// Worksheets that are saved as an Office Open XML workbook. The rows are written as the fill
// makes them, in the workbook library's constant-memory mode, into a workbook of a scratch folder:
// memory holds the row being filled, not the sheet. A row's cells may take a number format, bold
// or a border before or after their value, as the fills write them, until a later row is begun;
// a cell of a row before it is not written. A fill that stops early simply never saves. Charts
// are the workbook's own, drawn by the spreadsheet program from the cells they name.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Sheet.h"
#include "platform/Result.h"
#include "platform/ScratchFolder.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace ecr {

class XlsxSheet final : public Sheet {
  public:
    // Whether the workbook library's own lines about a failed save reach standard error; only a
    // program without other threads that write there may silence them (StandardErrorSilenced).
    enum class LibraryLines : std::uint8_t { Shown, Silenced };

    explicit XlsxSheet(LibraryLines libraryLines = LibraryLines::Shown);
    ~XlsxSheet() override;
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;

    void SetText(int row, int column, std::string_view text) override;
    void SetNumber(int row, int column, double value) override;
    void SetNumberFormat(int row, int column, std::string_view format) override;
    void SetBold(int row, int column) override;
    void SetColumnWidth(int column, double width) override;
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override;
    void StartWorksheet(std::string_view name) override;
    void AddColumnChart(const SheetColumnChart& chart) override;

    // Where the workbook's bytes go, a block at a time: a failure, with the writer's reason
    // where it has one to give, when they cannot be written.
    using BytesWriter = std::function<Status(std::string_view bytes)>;

    // Writes the workbook to `path`, replacing it only once complete; the first
    // call finishes the workbook, each copies it. A failure when it cannot be written or holds
    // more than a worksheet can.
    Status SaveAs(const std::string& path) const;
    // As SaveAs, the bytes handed to `write`; `target` names where they go in the messages
    // ("standard output").
    Status WriteTo(const std::string& target, const BytesWriter& write) const;

  private:
    enum class Kind : std::uint8_t { Blank, Text, Number };
    struct Cell {
        int column = 0;
        Kind kind = Kind::Blank;
        bool bold = false;
        std::uint8_t border = 0;         // the workbook's border style, 0 for none
        std::uint16_t numberFormat = 0;  // index into numberFormats_ + 1, 0 for none
        double number = 0;
        std::string text;  // UTF-8, as the cell stores it
    };

    // The cell of the row being filled, or nullptr for one outside the worksheet's limits or
    // of a row written already, which is not kept.
    Cell* At(int row, int column);
    // Writes the row being filled into the workbook.
    void WriteRow() const;
    lxw_format* FormatFor(const Cell& cell) const;
    // workbook_close, the library's lines silenced where asked: its lxw_error, errno kept.
    int CloseWorkbook() const;
    // Writes the last row and closes the workbook, once; a failure with the system's or the
    // library's reason.
    Status Finish() const;

    LibraryLines libraryLines_;
    ScratchFolder scratch_;
    std::string path_;  // the workbook in the scratch folder
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* worksheet_ = nullptr;  // the worksheet being filled
    // The row being filled; SaveAs writes it and closes the workbook, hence mutable.
    int row_ = 0;
    mutable std::vector<Cell> cells_;
    mutable bool finished_ = false;
    std::string createReason_;  // why there is no workbook
    mutable std::string finishReason_;
    mutable std::map<std::tuple<bool, int, int>, lxw_format*> formats_;
    std::vector<std::string> numberFormats_;
    bool outside_ = false;  // a cell outside the worksheet's limits was set
};

}  // namespace ecr
