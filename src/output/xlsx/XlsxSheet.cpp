#include "output/xlsx/XlsxSheet.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "output/DocumentTime.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/ErrorText.h"
#include "platform/Format.h"
#include "platform/ScopedCLocale.h"
#include "platform/System.h"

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

XlsxSheet::XlsxSheet(LibraryLines libraryLines)
    : libraryLines_(libraryLines), scratch_("ecrsheet") {
    if (scratch_.Path().empty()) {
        createReason_ = SystemError("no scratch folder");
        return;
    }
    path_ = scratch_.Path() + "/sheet.xlsx";
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(scratch_.Path().c_str());
    options.use_zip64 = LXW_TRUE;
    workbook_ = workbook_new_opt(path_.c_str(), &options);
    if (workbook_ == nullptr) {
        createReason_ = SystemError("the workbook library cannot begin one");
    } else {
        // The workbook's creation time, which the file also stores, as a PDF's: runs on the
        // same files give the same bytes under SOURCE_DATE_EPOCH.
        lxw_doc_properties properties{};
        properties.created = static_cast<time_t>(DocumentSeconds());
        workbook_set_properties(workbook_, &properties);
        worksheet_ = workbook_add_worksheet(workbook_, nullptr);
    }
}

XlsxSheet::~XlsxSheet() {
    if (workbook_ != nullptr && !finished_) {
        CloseWorkbook();
    }
}

int XlsxSheet::CloseWorkbook() const {
    std::optional<StandardErrorSilenced> silenced;
    if (libraryLines_ == LibraryLines::Silenced) {
        silenced.emplace();
    }
    const lxw_error result = workbook_close(workbook_);
    const int cause = errno;  // the silence's end must not hide the cause of a failure
    silenced.reset();
    errno = cause;
    return result;
}

XlsxSheet::Cell* XlsxSheet::At(int row, int column) {
    // The workbook cannot be saved with such a cell; keeping none bounds the memory of a fill
    // that runs on far past the last row (a file table claiming thousands of periods).
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        outside_ = true;
        return nullptr;
    }
    if (row < row_ || worksheet_ == nullptr || finished_) {
        return nullptr;
    }
    if (row > row_) {
        WriteRow();
        row_ = row;
    }
    for (Cell& cell : cells_) {
        if (cell.column == column) {
            return &cell;
        }
    }
    Cell& cell = cells_.emplace_back();
    cell.column = column;
    return &cell;
}

lxw_format* XlsxSheet::FormatFor(const Cell& cell) const {
    if (!cell.bold && cell.numberFormat == 0 && cell.border == 0) {
        return nullptr;
    }
    lxw_format*& format = formats_[{cell.bold, cell.numberFormat, cell.border}];
    if (format == nullptr) {
        format = workbook_add_format(workbook_);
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
}

void XlsxSheet::WriteRow() const {
    if (cells_.empty()) {
        return;
    }
    // The library writes numbers with the C library's printf.
    const ScopedCLocale numbers;
    const auto row = RowOf(row_);
    for (const Cell& cell : cells_) {
        const auto column = ColumnOf(cell.column);
        lxw_format* format = FormatFor(cell);
        if (cell.kind == Kind::Text) {
            worksheet_write_string(worksheet_, row, column, cell.text.c_str(), format);
        } else if (cell.kind == Kind::Number) {
            worksheet_write_number(worksheet_, row, column, cell.number, format);
        } else if (format != nullptr) {
            worksheet_write_blank(worksheet_, row, column, format);
        }
    }
    cells_.clear();
}

void XlsxSheet::SetText(int row, int column, std::string_view text) {
    Cell* cell = At(row, column);
    if (cell == nullptr) {
        return;
    }
    cell->kind = Kind::Text;
    cell->text = StoredText(text);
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
    if (worksheet_ != nullptr && !finished_ && column >= 1 && column <= kMaxColumns) {
        const ScopedCLocale numbers;
        worksheet_set_column(worksheet_, ColumnOf(column), ColumnOf(column), width, nullptr);
    }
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
    if (workbook_ == nullptr || finished_) {
        return;
    }
    WriteRow();
    row_ = 0;
    const std::string utf8 = Cp1252ToUtf8(name);
    worksheet_ = workbook_add_worksheet(workbook_, utf8.empty() ? nullptr : utf8.c_str());
}

void XlsxSheet::AddColumnChart(const SheetColumnChart& chart) {
    if (worksheet_ != nullptr && !finished_) {
        InsertColumnChart(workbook_, worksheet_, chart);
    }
}

Status XlsxSheet::Finish() const {
    if (!finished_) {
        finished_ = true;
        if (workbook_ == nullptr) {
            finishReason_ = createReason_;
        } else {
            WriteRow();
            const ScopedCLocale numbers;
            errno = 0;
            const auto result = static_cast<lxw_error>(CloseWorkbook());
            const int cause = errno;
            // The library's own code names the step; the system's errno, where it set one, the
            // cause (a full disk, a file too large).
            if (result != LXW_NO_ERROR) {
                finishReason_ = cause != 0 ? std::strerror(cause) : lxw_strerror(result);
            }
        }
    }
    return finishReason_.empty() ? Status() : Status::Failure(finishReason_);
}

Status XlsxSheet::WriteTo(const std::string& target, const BytesWriter& write) const {
    if (outside_) {
        return Status::Failure(Format(
            "the report has more rows than a worksheet can hold (%d): nothing is written to %s",
            kMaxRows, target.c_str()));
    }
    if (const Status finished = Finish(); !finished.ok()) {
        return Status::Failure("cannot make the workbook for " + target + ": " +
                               finished.message());
    }
    std::ifstream workbook(path_, std::ios::binary);
    std::vector<char> block(std::size_t{1} << 20);
    while (workbook) {
        workbook.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(workbook.gcount());
        if (got > 0) {
            if (Status written = write(std::string_view(block.data(), got)); !written.ok()) {
                return written;
            }
        }
    }
    if (!workbook.eof()) {
        return Status::Failure("cannot read back the workbook for " + target);
    }
    return {};
}

Status XlsxSheet::SaveAs(const std::string& path) const {
    AtomicFile target(path);
    bool opened = false;  // once the workbook is made: a failed one leaves no temporary either
    const Status written = WriteTo(path, [&target, &opened](std::string_view bytes) {
        if (!opened) {
            if (Status open = target.Open(); !open.ok()) {
                return open;
            }
            opened = true;
        }
        return target.Write(bytes);
    });
    return written.ok() ? target.Commit() : written;
}

}  // namespace ecr
