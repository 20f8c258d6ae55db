#include "grouptime/GroupSheet.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ReportTables.h"
#include "grouptime/ColumnTexts.h"
#include "grouptime/DecimalEngine.h"
#include "grouptime/WorkbookRows.h"
#include "register/LittleEndian.h"

namespace ecr::grouptime {
namespace {

constexpr int kPeriodColumn = 1;
constexpr int kGroupColumn = 2;
constexpr int kCountColumn = 3;
constexpr int kAmountColumn = 4;
constexpr int kColumnCount = 4;
constexpr int kHeadingRow = 4;
constexpr int kFirstBlockRow = 5;
constexpr std::string_view kAmountFormat = "0.00";

// The chart worksheet: a heading row, then a row per period; the chart beside the table.
constexpr std::string_view kChartWorksheet = "Chart";
constexpr int kChartTableFirstRow = 2;
constexpr int kChartPeriodColumn = 1;
constexpr int kChartCountColumn = 2;
constexpr int kChartAmountColumn = 3;
constexpr int kChartColumn = 5;

// A packed field in stored units (hundredths) as a 32-bit integer; nothing for invalid data or
// a value of 2,100,000,000 or more.
std::optional<std::int32_t> StoredUnits(std::span<const std::uint8_t> field) {
    std::array<std::uint8_t, 4> le{};
    if (Convert("FL", field.data(), static_cast<int>(field.size()), le.data(),
                static_cast<int>(le.size())) != 0) {
        return std::nullopt;
    }
    return SignedLe32(le.data());
}

// Count and amount of an entry into row `row`, both exact: a count with a fraction (a weighed
// one) shows its two decimals as the amount does, a whole count as the whole number. False when
// either cannot be converted.
bool PutFigures(Sheet& sheet, int row, TotalsEntry entry) {
    const std::optional<std::int32_t> count = StoredUnits(CountField(entry));
    if (!count) {
        return false;
    }
    if (*count % 100 != 0) {
        sheet.SetNumberFormat(row, kCountColumn, kAmountFormat);
    }
    sheet.SetNumber(row, kCountColumn, *count / 100.0);
    sheet.SetNumberFormat(row, kAmountColumn, kAmountFormat);
    const std::optional<std::int32_t> amount = StoredUnits(AmountField(entry));
    if (!amount) {
        return false;
    }
    sheet.SetNumber(row, kAmountColumn, *amount / 100.0);
    return true;
}

// A number text of the TOTAL line as the number it shows; an empty cell for an empty text.
void PutNumberText(Sheet& sheet, int row, int column, std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) {
        sheet.SetNumber(row, column, value);
    } else if (!text.empty()) {
        sheet.SetText(row, column, text);
    }
}

// The cells of each row, from row 5 on.
class SheetFill final : public WorkbookRowVisitor {
  public:
    explicit SheetFill(Sheet& sheet) : sheet_(sheet) {}

    bool Period(const TimePeriod& period, TotalsEntry entry) override {
        sheet_.SetText(row_, kPeriodColumn, period.Text());
        return PutRow(entry);
    }

    bool Group(int, const GroupDescriptor& descriptor, TotalsEntry entry) override {
        sheet_.SetText(row_, kGroupColumn, descriptor.Text());
        return PutRow(entry);
    }

    void PeriodEnd() override {
        sheet_.SetBottomBorder(row_ - 1, kPeriodColumn, kColumnCount, kLineStyleBlockEnd,
                               kBorderWeightThin);
        ++row_;
    }

    // The row after the last one filled.
    int Row() const { return row_; }

  private:
    // The figures of the current row; the next row follows once they are in.
    bool PutRow(TotalsEntry entry) {
        if (!PutFigures(sheet_, row_, entry)) {
            return false;
        }
        ++row_;
        return true;
    }

    Sheet& sheet_;
    int row_ = kFirstBlockRow;
};

// The periods of the report as a table of time, count and amount, and the chart of the amounts;
// a report without periods has the headings alone.
void PutChartWorksheet(int language, const DayFigures& day, Sheet& sheet) {
    sheet.StartWorksheet(kChartWorksheet);
    const int heading = kChartTableFirstRow - 1;
    sheet.SetText(heading, kChartPeriodColumn, ColumnWords(language, ColumnWord::Period));
    sheet.SetText(heading, kChartCountColumn, ColumnWords(language, ColumnWord::Count));
    sheet.SetText(heading, kChartAmountColumn, ColumnWords(language, ColumnWord::Amount));
    sheet.SetColumnWidth(kChartPeriodColumn, 14);
    int row = kChartTableFirstRow;
    for (const PeriodFigures& period : day.periods) {
        sheet.SetText(row, kChartPeriodColumn, period.time);
        sheet.SetNumber(row, kChartCountColumn, AsNumber(period.count));
        sheet.SetNumber(row, kChartAmountColumn, AsNumber(period.amount));
        sheet.SetNumberFormat(row, kChartAmountColumn, kAmountFormat);
        ++row;
    }
    if (day.periods.empty()) {
        return;
    }
    sheet.AddColumnChart({HourgridTitle(language), kChartTableFirstRow, row - 1, kChartPeriodColumn,
                          kChartAmountColumn, kChartTableFirstRow, kChartColumn});
}

}  // namespace

void FillGroupSheet(const ReportSettings& settings, const GroupReportState& state, Sheet& sheet,
                    UserMessages& messages) {
    sheet.SetText(1, 1, state.header.wideDateLine);
    sheet.SetText(2, 1, state.header.titleLine);
    sheet.SetText(3, 1, state.header.wideCounterLine);
    const int language = settings.languageIndex;
    sheet.SetText(kHeadingRow, kPeriodColumn, ColumnWords(language, ColumnWord::Period));
    sheet.SetText(kHeadingRow, kGroupColumn, ColumnWords(language, ColumnWord::Group));
    sheet.SetText(kHeadingRow, kCountColumn, ColumnWords(language, ColumnWord::Count));
    sheet.SetText(kHeadingRow, kAmountColumn, ColumnWords(language, ColumnWord::Amount));
    sheet.SetColumnWidth(kPeriodColumn, 4);
    sheet.SetColumnWidth(kGroupColumn, 20);
    sheet.SetBottomBorder(kHeadingRow, kPeriodColumn, kColumnCount, kLineStyleDouble,
                          kBorderWeightThick);

    SheetFill fill(sheet);
    const int periods = VisitWorkbookRows(settings, messages, fill);
    const int row = fill.Row();
    sheet.SetNumber(row, kPeriodColumn, periods);
    sheet.SetText(row, kGroupColumn, "TOTAL");
    PutNumberText(sheet, row, kCountColumn, state.totalCountText);
    sheet.SetNumberFormat(row, kAmountColumn, kAmountFormat);
    PutNumberText(sheet, row, kAmountColumn, state.totalAmountText);

    PutChartWorksheet(language, state.day, sheet);
}

}  // namespace ecr::grouptime
