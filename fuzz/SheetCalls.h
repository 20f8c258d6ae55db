#pragma once
// The calls of a workbook fill as a fuzz input, one after another until the input ends: a byte
// naming the call, then its arguments. The seed maker records the report fills on the sample in
// the same form (SheetCallWriter).
//   row: 16-bit little-endian v, the row v + 1; 0xFFFD, 0xFFFE and 0xFFFF stand for row 0, the
//        worksheet's last row and the row after it
//   column: one byte b, the column b + 1; 0xFD, 0xFE and 0xFF stand for column 0, the last
//        column and the one after it
//   0 text:   row, column, the text as a piece, a byte r: when not 0 the text is repeated to
//             r x 256 characters
//   1 number: row, column, 8 bytes of a double
//   2 number format: row, column, the format as a piece
//   3 bold:   row, column
//   4 column width: column, 16-bit width in sixteenths
//   5 bottom border: row, first column, a count byte, the line style (16-bit signed), the
//             weight byte
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "core/Sheet.h"

namespace ecr::fuzz {

inline constexpr int kLastRow = 1048576;
inline constexpr int kLastColumn = 16384;

enum class SheetCall : std::uint8_t { Text, Number, NumberFormat, Bold, ColumnWidth, Border };
inline constexpr int kSheetCallKinds = 6;

inline int TakeRow(FuzzInput& input) {
    const int low = input.Byte();
    const int v = low | input.Byte() << 8;
    switch (v) {
        case 0xFFFD:
            return 0;
        case 0xFFFE:
            return kLastRow;
        case 0xFFFF:
            return kLastRow + 1;
        default:
            return v + 1;
    }
}

inline int TakeColumn(FuzzInput& input) {
    const int b = input.Byte();
    switch (b) {
        case 0xFD:
            return 0;
        case 0xFE:
            return kLastColumn;
        case 0xFF:
            return kLastColumn + 1;
        default:
            return b + 1;
    }
}

inline std::string TakeSheetText(FuzzInput& input) {
    std::string text = input.PieceText();
    const std::size_t repeatedTo = std::size_t{input.Byte()} * 256;
    if (repeatedTo != 0 && !text.empty()) {
        std::string repeated;
        while (repeated.size() < repeatedTo) {
            repeated += text;
        }
        text = repeated.substr(0, repeatedTo);
    }
    return text;
}

// Makes every call of the input on `sheet`.
inline void ApplySheetCalls(FuzzInput& input, Sheet& sheet) {
    while (!input.Empty()) {
        const auto call = static_cast<SheetCall>(input.Byte() % kSheetCallKinds);
        switch (call) {
            case SheetCall::Text: {
                const int row = TakeRow(input);
                const int column = TakeColumn(input);
                sheet.SetText(row, column, TakeSheetText(input));
                break;
            }
            case SheetCall::Number: {
                const int row = TakeRow(input);
                const int column = TakeColumn(input);
                double value = 0;
                const std::span<const std::uint8_t> bytes = input.Take(sizeof value);
                std::memcpy(&value, bytes.data(), bytes.size());
                sheet.SetNumber(row, column, value);
                break;
            }
            case SheetCall::NumberFormat: {
                const int row = TakeRow(input);
                const int column = TakeColumn(input);
                sheet.SetNumberFormat(row, column, input.PieceText());
                break;
            }
            case SheetCall::Bold: {
                const int row = TakeRow(input);
                sheet.SetBold(row, TakeColumn(input));
                break;
            }
            case SheetCall::ColumnWidth: {
                const int column = TakeColumn(input);
                const int low = input.Byte();
                sheet.SetColumnWidth(column, (low | input.Byte() << 8) / 16.0);
                break;
            }
            case SheetCall::Border: {
                const int row = TakeRow(input);
                const int firstColumn = TakeColumn(input);
                const int count = input.Byte();
                const int lineStyle = input.Signed16();
                sheet.SetBottomBorder(row, firstColumn, count, lineStyle, input.Byte());
                break;
            }
        }
    }
}

// The writing side: a sheet that records the calls made on it in the form above, for the seeds.
// Other rows beyond 65533, columns beyond 253 and texts beyond a piece do not occur in the fills
// of the sample.
class SheetCallWriter final : public Sheet {
  public:
    // The calls of the first worksheet: the seeds fill one.
    const std::vector<std::uint8_t>& Bytes() const {
        return firstWorksheet_ ? *firstWorksheet_ : bytes_;
    }

    void SetText(int row, int column, std::string_view text) override {
        Cell(SheetCall::Text, row, column);
        AppendPiece(bytes_, text);
        bytes_.push_back(0);
    }
    void SetNumber(int row, int column, double value) override {
        Cell(SheetCall::Number, row, column);
        std::uint8_t raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes_.insert(bytes_.end(), raw, raw + sizeof raw);
    }
    void SetNumberFormat(int row, int column, std::string_view format) override {
        Cell(SheetCall::NumberFormat, row, column);
        AppendPiece(bytes_, format);
    }
    void SetBold(int row, int column) override { Cell(SheetCall::Bold, row, column); }
    void SetColumnWidth(int column, double width) override {
        bytes_.push_back(static_cast<std::uint8_t>(SheetCall::ColumnWidth));
        Column(column);
        Le16(static_cast<int>(width * 16));
    }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override {
        Cell(SheetCall::Border, row, firstColumn);
        bytes_.push_back(static_cast<std::uint8_t>(columnCount));
        Le16(lineStyle);
        bytes_.push_back(static_cast<std::uint8_t>(weight));
    }
    void StartWorksheet(std::string_view) override {
        if (!firstWorksheet_) {
            firstWorksheet_ = bytes_;
        }
    }
    void AddColumnChart(const SheetColumnChart&) override {}

  private:
    void Le16(int value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
    }
    void Row(int row) {
        switch (row) {
            case 0:
                return Le16(0xFFFD);
            case kLastRow:
                return Le16(0xFFFE);
            case kLastRow + 1:
                return Le16(0xFFFF);
            default:
                return Le16(row - 1);
        }
    }
    void Column(int column) {
        switch (column) {
            case 0:
                return bytes_.push_back(0xFD);
            case kLastColumn:
                return bytes_.push_back(0xFE);
            case kLastColumn + 1:
                return bytes_.push_back(0xFF);
            default:
                return bytes_.push_back(static_cast<std::uint8_t>(column - 1));
        }
    }
    void Cell(SheetCall call, int row, int column) {
        bytes_.push_back(static_cast<std::uint8_t>(call));
        Row(row);
        Column(column);
    }

    std::vector<std::uint8_t> bytes_;
    std::optional<std::vector<std::uint8_t>> firstWorksheet_;
};

}  // namespace ecr::fuzz
