#include "grouptime/GroupReport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/ReportCaption.h"
#include "core/ReportTables.h"
#include "grouptime/ColumnTexts.h"
#include "grouptime/DecimalEngine.h"
#include "grouptime/ProgramFiles.h"
#include "grouptime/ReportRecord.h"

namespace ecr::grouptime {
namespace {

// Right margins of the number columns: a text placed with margin m ends in column 41 - m.
constexpr int kPeriodCountMargin = 22;  // column 19
constexpr int kGroupCountMargin = 14;   // column 27
constexpr int kAmountMargin = 9;        // column 32
// Holds the average on period and TOTAL lines but the amount on group lines.
constexpr int kLastColumnMargin = 1;    // column 40
// Counted from 0: a group's name starts in the third column, indented under its period.
constexpr std::size_t kDescriptorColumn = 2;

class Composition {
  public:
    Composition(const ReportSettings& settings, RegisterRecords& records, ReportLines& lines,
                GroupReportState& state, const Progress& progress)
        : settings_(settings),
          records_(records),
          lines_(lines),
          state_(state),
          progress_(progress) {
        // Copies at most three characters; the fourth element keeps its initial zero and ends the
        // text.
        std::strncpy(currencySymbol_.data(), settings.currencySymbol.c_str(), 3);
        ClearWorkingLine();
    }

    Status Run() {
        const int language = settings_.languageIndex;
        lines_.Clear();
        lines_.SetCaption(TitleAndFileName(HourgridTitle(language), settings_.reportName));
        state_.totalCountText.clear();
        state_.totalAmountText.clear();
        state_.day = {};
        state_.totalAverageText.clear();
        if (!ComposeHeader(settings_.reportFile, HourgridHeaderWords(language), lines_,
                           state_.header)) {
            return Full();
        }
        const Result<int> periods = records_.ReadRecordCount(kTimePeriodFileNumber);
        if (!periods.ok()) {
            return periods.status();
        }
        // A negative count in the file table ends the report as a failed read does.
        if (*periods < 0) {
            return Status::Failure("a negative count of time periods");
        }
        const std::int64_t steps = 2 * std::int64_t{*periods};
        for (int i = 0; i < *periods; ++i) {
            if (!GoOn(progress_, i, steps)) {
                return {};
            }
            if (Status summed = SumPeriod(i); !summed.ok()) {
                return summed;
            }
        }
        for (int i = 0; i < *periods; ++i) {
            if (!GoOn(progress_, *periods + i, steps)) {
                return {};
            }
            if (Status shown = ShowPeriod(i); !shown.ok()) {
                return shown;
            }
        }
        return ShowTotal();
    }

  private:
    // Reads period `index` and its report record for a pass that takes the periods `takesPart`
    // selects: whether the period's totals entry is to be used, false when the period has no
    // part in the pass (or its entry is a suppressed zero).
    Result<bool> ReadPeriod(int index, bool (TimePeriod::*takesPart)() const) {
        if (Status read = ReadTimePeriod(records_, settings_, index, period_); !read.ok()) {
            return read;
        }
        if (!(period_.*takesPart)()) {
            return false;
        }
        if (Status read = ReadReportRecord(records_, settings_, index, record_); !read.ok()) {
            return read;
        }
        return !IsSkippedZero(record_.PeriodEntry(), settings_.zeroSkipScreen);
    }

    Status SumPeriod(int index) {
        const Result<bool> used = ReadPeriod(index, &TimePeriod::InUse);
        if (!used.ok() || !*used) {
            return used.status();
        }
        return AddToTotals(totals_, record_.PeriodEntry());
    }

    Status ShowPeriod(int index) {
        const Result<bool> used = ReadPeriod(index, &TimePeriod::Shown);
        if (!used.ok() || !*used) {
            return used.status();
        }
        const TotalsEntry entry = record_.PeriodEntry();
        const std::string average = AverageColumn(AmountField(entry), CountField(entry));
        std::string count;
        std::string amount;
        if (Status texts = Figures(entry, count, amount); !texts.ok()) {
            return texts;
        }
        const std::string time = period_.Text();
        state_.day.periods.push_back(
            {time, HundredthsOfText(count).value_or(0), HundredthsOfText(amount).value_or(0), {}});
        std::copy(time.begin(), time.end(), workingLine_.begin());
        PlaceNumbers(kPeriodCountMargin, count, amount, average);
        if (!AppendWorkingLine() ||
            !lines_.AppendLine(DescriptorHeading(settings_.languageIndex))) {
            return Full();
        }
        for (int group = 0; group < kGroupCount; ++group) {
            if (Status shown = ShowGroup(group); !shown.ok()) {
                return shown;
            }
        }
        return AppendBlockEnd() ? Status() : Full();
    }

    Status ShowGroup(int index) {
        const TotalsEntry entry = record_.GroupEntry(index);
        if (IsSkippedZero(entry, settings_.zeroSkipScreen)) {
            return {};
        }
        if (Status read = ReadGroupDescriptor(records_, settings_, index, group_); !read.ok()) {
            return read;
        }
        std::string count;
        std::string amount;
        if (Status texts = Figures(entry, count, amount); !texts.ok()) {
            return texts;
        }
        const std::string descriptor = group_.Text();
        state_.day.groupNames[static_cast<std::size_t>(index)] = descriptor;
        state_.day.periods.back().groups.push_back(
            {index, HundredthsOfText(count).value_or(0), HundredthsOfText(amount).value_or(0)});
        std::copy(descriptor.begin(), descriptor.end(), workingLine_.begin() + kDescriptorColumn);
        PlaceRight(kGroupCountMargin, workingLine_.data(), count.c_str(), false,
                   currencySymbol_.data());
        PlaceRight(kLastColumnMargin, workingLine_.data(), amount.c_str(), true,
                   currencySymbol_.data());
        return AppendWorkingLine() ? Status() : Full();
    }

    // The count and the amount texts of an entry.
    static Status Figures(TotalsEntry entry, std::string& count, std::string& amount) {
        Status texts = CountText(entry, count);
        return texts.ok() ? AmountText(entry, amount) : texts;
    }

    // The TOTAL line is always shown: where its average cannot be formed the column stays
    // empty, as on a period line.
    Status ShowTotal() {
        Status texts = TotalCountText(totals_, state_.totalCountText);
        if (texts.ok()) {
            texts = TotalAmountText(totals_, state_.totalAmountText);
        }
        if (!texts.ok()) {
            state_.totalCountText.clear();
            state_.totalAmountText.clear();
            return texts;
        }
        state_.day.totalCount = HundredthsOfText(state_.totalCountText);
        state_.day.totalAmount = HundredthsOfText(state_.totalAmountText);
        state_.totalAverageText = AverageColumn(totals_.amount, totals_.count);
        const std::string& average = state_.totalAverageText;
        constexpr std::string_view kTotal = "TOTAL";
        std::copy(kTotal.begin(), kTotal.end(), workingLine_.begin());
        PlaceNumbers(kPeriodCountMargin, state_.totalCountText, state_.totalAmountText, average);
        return AppendWorkingLine() && AppendBlockEnd() ? Status() : Full();
    }

    // The list keeps no more lines: the report ends with the lines it holds.
    static Status Full() { return Status::Failure("the list keeps no more lines"); }

    // Count, amount and average in that order, so a text too wide for its room overwrites the
    // end of the column to its left.
    void PlaceNumbers(int countMargin, const std::string& count, const std::string& amount,
                      const std::string& average) {
        // With margin 22, "3.00" starts at position 40 - 22 - 4 + 1 = 15 and ends at 18, the 19th
        // column.
        PlaceRight(countMargin, workingLine_.data(), count.c_str(), false, currencySymbol_.data());
        PlaceRight(kAmountMargin, workingLine_.data(), amount.c_str(), true,
                   currencySymbol_.data());
        PlaceRight(kLastColumnMargin, workingLine_.data(), average.c_str(), false,
                   currencySymbol_.data());
    }

    void ClearWorkingLine() {
        workingLine_.fill(' ');
        // The NUL stands behind the 40 columns and is not part of the line that AppendWorkingLine
        // hands on.
        workingLine_[kWorkingLineWidth] = '\0';
    }

    // The working line as the next line, cleared; false when the list refused it.
    bool AppendWorkingLine() {
        if (!lines_.AppendLine(std::string_view(workingLine_.data(), kWorkingLineWidth))) {
            return false;
        }
        ClearWorkingLine();
        return true;
    }

    bool AppendBlockEnd() {
        return lines_.AppendLine(std::string(kWorkingLineWidth, ' ')) && lines_.AppendLine("") &&
               lines_.AppendLine(std::string(kWorkingLineWidth, '_'));
    }

    const ReportSettings& settings_;
    RegisterRecords& records_;
    ReportLines& lines_;
    GroupReportState& state_;
    const Progress& progress_;
    std::array<char, 4> currencySymbol_{};
    std::array<char, kWorkingLineWidth + 1> workingLine_{};
    Totals totals_;
    TimePeriod period_;
    // Overwritten by the next ReadPeriod that gets as far as the record; ShowGroup takes its
    // entries from the one ShowPeriod has just read.
    PeriodRecord record_;
    GroupDescriptor group_;
};

}  // namespace

HeaderWords HourgridHeaderWords(int languageIndex) {
    return {HourgridTitle(languageIndex),
            ReportWord(languageIndex),
            ColumnWords(languageIndex, ColumnWord::Date),
            ColumnWords(languageIndex, ColumnWord::Time),
            PeriodHeading(languageIndex),
            40};
}

// Makes its own RegisterRecords for this one build; the overload below works on records the caller
// already has.
bool RebuildReport(const ReportSettings& settings, ReportLines& lines, UserMessages& messages,
                   GroupReportState& state, const Progress& progress) {
    RegisterRecords records(settings.fileTable, messages);
    return RebuildReport(settings, records, lines, state, progress);
}

bool RebuildReport(const ReportSettings& settings, RegisterRecords& records, ReportLines& lines,
                   GroupReportState& state, const Progress& progress) {
    return Composition(settings, records, lines, state, progress).Run().ok();
}

}  // namespace ecr::grouptime
