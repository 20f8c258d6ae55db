// The workbook writer on any sequence of fill calls (SheetCalls.h): the workbook is saved, then
// unzipped and its XML parsed, and every cell must read back as it was given, texts as the same
// Windows-1252 text (a literal "_xHHHH_" too; cut to a cell's 32,767 characters as the file stores
// them), numbers as the same number, no other cell added; a call for a row before the last one
// begun is not written, as the rows are written in order. A fill that strays outside the
// worksheet must not save at all.
//
// The calls keep to what the fills give: texts are C strings, numbers finite, number formats
// plain ASCII.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "SheetCalls.h"
#include "WorkbookReader.h"
#include "output/xlsx/XlsxSheet.h"
#include "platform/Cp1252.h"

namespace {

using namespace ecr;

constexpr std::size_t kLongestCellText = 32767;

bool HexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Whether a literal "_xHHHH_" (or "_XHHHH_") begins at `at`: the file stores its underscore as
// "_x005F_", seven characters. A control character other than TAB and LF closes it too, since the
// file stores that character as an escape that begins with an underscore.
bool LiteralEscapeAt(std::string_view text, std::size_t at) {
    if (text.size() - at < 7) {
        return false;
    }
    const char close = text[at + 6];
    const bool closes =
        close == '_' || (close >= '\x01' && close <= '\x1F' && close != '\t' && close != '\n');
    return text[at] == '_' && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
           HexDigit(text[at + 2]) && HexDigit(text[at + 3]) && HexDigit(text[at + 4]) &&
           HexDigit(text[at + 5]) && closes;
}

// The part of a text that a cell keeps: as many characters as fit its 32,767, counted as the
// file stores them.
std::string_view KeptText(std::string_view text) {
    std::size_t stored = 0;
    std::size_t kept = 0;
    for (; kept < text.size(); ++kept) {
        const std::size_t length = LiteralEscapeAt(text, kept) ? 7 : 1;
        if (stored + length > kLongestCellText) {
            break;
        }
        stored += length;
    }
    return text.substr(0, kept);
}

bool InsideWorksheet(int row, int column) {
    return row >= 1 && row <= fuzz::kLastRow && column >= 1 && column <= fuzz::kLastColumn;
}

bool PlainAscii(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

// Passes the calls on to the workbook and keeps what every cell must read back as.
class ExpectedSheet final : public Sheet {
  public:
    using Value = std::variant<std::string, double>;

    explicit ExpectedSheet(Sheet& workbook) : workbook_(workbook) {}

    void SetText(int row, int column, std::string_view text) override {
        const std::string_view cString = text.substr(0, text.find('\0'));
        workbook_.SetText(row, column, cString);
        Keep(row, column, std::string(KeptText(cString)));
    }
    void SetNumber(int row, int column, double value) override {
        if (std::isfinite(value)) {
            workbook_.SetNumber(row, column, value);
            Keep(row, column, value);
        }
    }
    void SetNumberFormat(int row, int column, std::string_view format) override {
        if (PlainAscii(format)) {
            workbook_.SetNumberFormat(row, column, format);
            Touch(row, column);
        }
    }
    void SetBold(int row, int column) override {
        workbook_.SetBold(row, column);
        Touch(row, column);
    }
    void SetColumnWidth(int column, double width) override {
        if (column >= 1 && column <= fuzz::kLastColumn) {
            workbook_.SetColumnWidth(column, width);
        }
    }
    void SetBottomBorder(int row, int firstColumn, int columnCount, int lineStyle,
                         int weight) override {
        workbook_.SetBottomBorder(row, firstColumn, columnCount, lineStyle, weight);
        for (int c = firstColumn; c < firstColumn + columnCount; ++c) {
            Touch(row, c);
        }
    }
    void StartWorksheet(std::string_view name) override { workbook_.StartWorksheet(name); }
    void AddColumnChart(const SheetColumnChart& chart) override { workbook_.AddColumnChart(chart); }

    const std::map<std::pair<int, int>, Value>& Cells() const { return cells_; }
    bool Outside() const { return outside_; }

  private:
    // Whether the call reaches the cell: inside the worksheet, and not in a row written already.
    bool Touch(int row, int column) {
        if (!InsideWorksheet(row, column)) {
            outside_ = true;
            return false;
        }
        if (row < rowBegun_) {
            return false;
        }
        rowBegun_ = row;
        return true;
    }
    void Keep(int row, int column, Value value) {
        if (Touch(row, column)) {
            cells_[{row, column}] = std::move(value);
        }
    }

    Sheet& workbook_;
    std::map<std::pair<int, int>, Value> cells_;
    int rowBegun_ = 0;
    bool outside_ = false;
};

[[noreturn]] void FailWith(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz: %.200s\n", detail.c_str());
    fuzz::Fail(what);
}

// A number written with the digits the workbook keeps reads back within its last digit.
bool SameNumber(double given, double read) {
    return given == read || std::fabs(given - read) <= 1e-15 * std::fabs(given);
}

void CompareCells(const ExpectedSheet& expected, const fuzz::WorkbookCells& read) {
    std::size_t listed = 0;
    for (const auto& [place, value] : expected.Cells()) {
        const auto found = read.find(place);
        const std::string where = std::to_string(place.first) + "," + std::to_string(place.second);
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (text->empty()) {
                continue;  // an empty text leaves the cell empty
            }
            if (found == read.end() || !found->second.isText) {
                FailWith("a text cell that does not read back", where);
            }
            if (Utf8ToCp1252(found->second.text) != *text) {
                FailWith("a text that reads back otherwise", where + ": " + found->second.text);
            }
        } else {
            if (found == read.end() || found->second.isText ||
                !SameNumber(std::get<double>(value), found->second.number)) {
                FailWith("a number that reads back otherwise", where);
            }
        }
        ++listed;
    }
    fuzz::Require(listed == read.size(), "a cell in the workbook that no call wrote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    XlsxSheet workbook;
    ExpectedSheet expected(workbook);
    fuzz::ApplySheetCalls(input, expected);

    const std::string path = fuzz::FolderPath("book.xlsx");
    fuzz::RemoveFile("book.xlsx");
    const Status saved = workbook.SaveAs(path);
    if (expected.Outside()) {
        fuzz::Require(!saved.ok() && saved.message().starts_with(
                                         "the report has more rows than a worksheet can hold"),
                      "a workbook with a cell outside the worksheet saved");
        fuzz::Require(!std::filesystem::exists(path), "a refused workbook left a file");
        return 0;
    }
    if (!saved.ok()) {
        FailWith("a workbook not saved", saved.message());
    }
    std::string error;
    const std::optional<fuzz::WorkbookCells> read = fuzz::ReadWorkbookCells(path, &error);
    if (!read) {
        FailWith("a saved workbook that does not read", error);
    }
    CompareCells(expected, *read);
    return 0;
}
