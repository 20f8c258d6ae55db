#include "output/xlsx/XlsxSheet.h"

#include <xlsxwriter.h>

#include <map>
#include <tuple>

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/ScopedCLocale.h"

namespace ecr {
namespace {

// A worksheet's limits; a cell's text is counted as the file stores it.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr std::size_t kMaxTextLength = 32767;

// The file format writes a character as "_xHHHH_", four hexadecimal digits; the library writes
// control characters so. Some readers take an "X" for the "x" too.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The control characters the library itself stores as "_xHHHH_" (all but TAB and LF): the
// escape's leading underscore then closes a literal "_xHHHH" before it.
bool StoredAsEscape(char c) {
    return (c >= '\x01' && c <= '\x08') || (c >= '\x0B' && c <= '\x1F');
}

bool EscapeAt(std::string_view text, std::size_t i) {
    return text.size() - i >= 7 && text[i] == '_' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
           IsHexDigit(text[i + 2]) && IsHexDigit(text[i + 3]) && IsHexDigit(text[i + 4]) &&
           IsHexDigit(text[i + 5]) && (text[i + 6] == '_' || StoredAsEscape(text[i + 6]));
}

// A Windows-1252 text as the cell stores it: the underscore that begins a literal "_xHHHH_"
// becomes "_x005F_", its own escape, so that the text reads back as written. Only as much of the
// text as fits the cell; every byte is one character.
std::string StoredText(std::string_view text) {
    std::string stored;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view piece = EscapeAt(text, i) ? "_x005F_" : text.substr(i, 1);
        if (stored.size() + piece.size() > kMaxTextLength) {
            break;
        }
        stored += piece;
    }
    return Cp1252ToUtf8(stored);
}

std::uint8_t BorderStyle(int lineStyle, int weight) {
    if (lineStyle == kLineStyleDouble) {
        return LXW_BORDER_DOUBLE;
    }
    if (weight >= kBorderWeightThick) {
        return LXW_BORDER_THICK;
    }
    return weight > kBorderWeightThin ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN;
}

// Row and column of a cell as the library counts them, from 0.
lxw_row_t RowOf(int row) {
    return static_cast<lxw_row_t>(row - 1);
}
lxw_col_t ColumnOf(int column) {
    return static_cast<lxw_col_t>(column - 1);
}

// A column chart of one series over cells of `sheet`, placed on it.
void InsertColumnChart(lxw_workbook* workbook, lxw_worksheet* sheet,
                       const SheetColumnChart& chart) {
    lxw_chart* column = workbook_add_chart(workbook, LXW_CHART_COLUMN);
    const std::string title = Cp1252ToUtf8(chart.title);
    chart_title_set_name(column, title.c_str());
    chart_legend_set_position(column, LXW_CHART_LEGEND_NONE);
    lxw_chart_series* series = chart_add_series(column, nullptr, nullptr);
    const char* name = sheet->name;
    chart_series_set_categories(series, name, RowOf(chart.firstRow), ColumnOf(chart.categoryColumn),
                                RowOf(chart.lastRow), ColumnOf(chart.categoryColumn));
    chart_series_set_values(series, name, RowOf(chart.firstRow), ColumnOf(chart.valueColumn),
                            RowOf(chart.lastRow), ColumnOf(chart.valueColumn));
    chart_series_set_name_range(series, name, RowOf(chart.firstRow - 1),
                                ColumnOf(chart.valueColumn));
    worksheet_insert_chart(sheet, RowOf(chart.anchorRow), ColumnOf(chart.anchorColumn), column);
}

}  // namespace

XlsxSheet::Cell* XlsxSheet::At(int row, int column) {
    // The workbook cannot be saved with such a cell; keeping none bounds the memory of a fill
    // that runs on far past the last row (a file table claiming thousands of periods) by what a
    // worksheet holds.
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        outside_ = true;
        return nullptr;
    }
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32 |
                              static_cast<std::uint32_t>(column);
    Worksheet& sheet = worksheets_.back();
    auto [it, inserted] = sheet.index.try_emplace(key, sheet.cells.size());
    if (inserted) {
        sheet.cells.push_back(Cell{row, column});
    }
    return &sheet.cells[it->second];
}

void XlsxSheet::SetText(int row, int column, std::string_view text) {
    Cell* cell = At(row, column);
    if (cell == nullptr) {
        return;
    }
    const std::string utf8 = StoredText(text);
    cell->kind = Kind::Text;
    cell->textBegin = static_cast<std::uint32_t>(texts_.size());
    cell->textLength = static_cast<std::uint32_t>(utf8.size());
    texts_ += utf8;
}

void XlsxSheet::SetNumber(int row, int column, double value) {
    if (Cell* cell = At(row, column)) {
        cell->kind = Kind::Number;
        cell->number = value;
    }
}

void XlsxSheet::SetNumberFormat(int row, int column, std::string_view format) {
    Cell* cell = At(row, column);
    if (cell == nullptr) {
        return;
    }
    std::size_t i = 0;
    while (i < numberFormats_.size() && numberFormats_[i] != format) {
        ++i;
    }
    if (i == numberFormats_.size()) {
        numberFormats_.emplace_back(format);
    }
    cell->numberFormat = static_cast<std::uint16_t>(i + 1);
}

void XlsxSheet::SetBold(int row, int column) {
    if (Cell* cell = At(row, column)) {
        cell->bold = true;
    }
}

void XlsxSheet::SetColumnWidth(int column, double width) {
    worksheets_.back().widths.emplace_back(column, width);
}

void XlsxSheet::SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                                int weight) {
    for (int c = firstColumn; c < firstColumn + columnCount; ++c) {
        if (Cell* cell = At(row, c)) {
            cell->border = BorderStyle(lineStyle, weight);
        }
    }
}

void XlsxSheet::StartWorksheet(std::string_view name) {
    worksheets_.emplace_back().name = Cp1252ToUtf8(name);
}

void XlsxSheet::AddColumnChart(const SheetColumnChart& chart) {
    worksheets_.back().charts.push_back(chart);
}

bool XlsxSheet::SaveAs(const std::string& path, std::string* error) const {
    if (outside_) {
        *error = "the report has more rows than a worksheet can hold";
        return false;
    }
    AtomicFile target(path);
    if (!target.Open(error)) {
        return false;
    }
    // The library writes numbers and widths with the C library's printf.
    const ScopedCLocale numbers;
    lxw_workbook_options options{};
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(target.TemporaryPath().c_str(), &options);
    if (workbook == nullptr) {
        *error = "cannot create the workbook " + path;
        return false;
    }

    // One workbook format per combination of bold, number format and border.
    std::map<std::tuple<bool, int, int>, lxw_format*> formats;
    auto formatFor = [&](const Cell& cell) -> lxw_format* {
        if (!cell.bold && cell.numberFormat == 0 && cell.border == 0) {
            return nullptr;
        }
        auto& format = formats[{cell.bold, cell.numberFormat, cell.border}];
        if (format == nullptr) {
            format = workbook_add_format(workbook);
            if (cell.bold) {
                format_set_bold(format);
            }
            if (cell.numberFormat != 0) {
                format_set_num_format(format, numberFormats_[cell.numberFormat - 1].c_str());
            }
            if (cell.border != 0) {
                format_set_bottom(format, cell.border);
            }
        }
        return format;
    };

    for (const Worksheet& worksheet : worksheets_) {
        lxw_worksheet* sheet = workbook_add_worksheet(
            workbook, worksheet.name.empty() ? nullptr : worksheet.name.c_str());
        if (sheet == nullptr) {
            workbook_close(workbook);
            *error = "cannot add the worksheet " + worksheet.name + " to the workbook " + path;
            return false;
        }
        for (const auto& [column, width] : worksheet.widths) {
            worksheet_set_column(sheet, ColumnOf(column), ColumnOf(column), width, nullptr);
        }
        for (const Cell& cell : worksheet.cells) {
            const lxw_row_t row = RowOf(cell.row);
            const lxw_col_t column = ColumnOf(cell.column);
            lxw_format* format = formatFor(cell);
            if (cell.kind == Kind::Text) {
                const std::string text = texts_.substr(cell.textBegin, cell.textLength);
                worksheet_write_string(sheet, row, column, text.c_str(), format);
            } else if (cell.kind == Kind::Number) {
                worksheet_write_number(sheet, row, column, cell.number, format);
            } else if (format != nullptr) {
                worksheet_write_blank(sheet, row, column, format);
            }
        }
        for (const SheetColumnChart& chart : worksheet.charts) {
            InsertColumnChart(workbook, sheet, chart);
        }
    }
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        *error = std::string("cannot write the workbook ") + path + ": " + lxw_strerror(result);
        return false;
    }
    return target.Commit(error);
}

}  // namespace ecr
