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
constexpr int kLastColumnMargin = 1;    // column 40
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
        std::strncpy(currencySymbol_.data(), settings.currencySymbol.c_str(), 3);
        ClearWorkingLine();
    }

    int Run() {
        const int language = settings_.languageIndex;
        lines_.Clear();
        lines_.SetCaption(TitleAndFileName(HourgridTitle(language), settings_.reportName));
        state_.totalCountText.clear();
        state_.totalAmountText.clear();
        state_.day = {};
        state_.totalAverageText.clear();
        ComposeHeader(settings_.reportFile, HourgridHeaderWords(language), lines_, state_.header);
        const int periods = records_.ReadRecordCount(kTimePeriodFileNumber);
        if (periods < 0) {
            return -1;
        }
        const std::int64_t steps = 2 * std::int64_t{periods};
        for (int i = 0; i < periods; ++i) {
            if (!GoOn(progress_, i, steps)) {
                return 0;
            }
            if (SumPeriod(i) != 0) {
                return -1;
            }
        }
        for (int i = 0; i < periods; ++i) {
            if (!GoOn(progress_, periods + i, steps)) {
                return 0;
            }
            if (ShowPeriod(i) != 0) {
                return -1;
            }
        }
        return ShowTotal();
    }

  private:
    // Reads period `index` and its report record for a pass that takes the periods `takesPart`
    // selects: 0 when the period's totals entry is to be used, 1 when the period has no part in
    // the pass (or its entry is a suppressed zero), -1 when a read failed.
    int ReadPeriod(int index, bool (TimePeriod::*takesPart)() const) {
        if (ReadTimePeriod(records_, settings_, index, period_) != 0) {
            return -1;
        }
        if (!(period_.*takesPart)()) {
            return 1;
        }
        if (ReadReportRecord(records_, settings_, index, record_) != 0) {
            return -1;
        }
        return IsSkippedZero(record_.PeriodEntry(), settings_.zeroSkipScreen) ? 1 : 0;
    }

    int SumPeriod(int index) {
        const int read = ReadPeriod(index, &TimePeriod::InUse);
        return read != 0 ? std::min(read, 0) : AddToTotals(totals_, record_.PeriodEntry());
    }

    int ShowPeriod(int index) {
        const int read = ReadPeriod(index, &TimePeriod::Shown);
        if (read != 0) {
            return std::min(read, 0);
        }
        const TotalsEntry entry = record_.PeriodEntry();
        std::string average;
        if (AverageText(AmountField(entry), CountField(entry), average) != 0) {
            average.clear();
        }
        std::string count;
        std::string amount;
        if (CountText(entry, count) != 0 || AmountText(entry, amount) != 0) {
            return -1;
        }
        const std::string time = period_.Text();
        state_.day.periods.push_back(
            {time, HundredthsOfText(count).value_or(0), HundredthsOfText(amount).value_or(0), {}});
        std::copy(time.begin(), time.end(), workingLine_.begin());
        PlaceNumbers(kPeriodCountMargin, count, amount, average);
        AppendWorkingLine();
        lines_.AppendLine(DescriptorHeading(settings_.languageIndex));
        for (int group = 0; group < kGroupCount; ++group) {
            if (ShowGroup(group) != 0) {
                return -1;
            }
        }
        AppendBlockEnd();
        return 0;
    }

    int ShowGroup(int index) {
        const TotalsEntry entry = record_.GroupEntry(index);
        if (IsSkippedZero(entry, settings_.zeroSkipScreen)) {
            return 0;
        }
        if (ReadGroupDescriptor(records_, settings_, index, group_) != 0) {
            return -1;
        }
        std::string count;
        std::string amount;
        if (CountText(entry, count) != 0 || AmountText(entry, amount) != 0) {
            return -1;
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
        AppendWorkingLine();
        return 0;
    }

    // The TOTAL line is always shown: where its average cannot be formed the column stays
    // empty, as on a period line.
    int ShowTotal() {
        if (TotalCountText(totals_, state_.totalCountText) != 0 ||
            TotalAmountText(totals_, state_.totalAmountText) != 0) {
            state_.totalCountText.clear();
            state_.totalAmountText.clear();
            return -1;
        }
        state_.day.totalCount = HundredthsOfText(state_.totalCountText);
        state_.day.totalAmount = HundredthsOfText(state_.totalAmountText);
        std::string& average = state_.totalAverageText;
        if (AverageText(totals_.amount, totals_.count, average) != 0) {
            average.clear();
        }
        constexpr std::string_view kTotal = "TOTAL";
        std::copy(kTotal.begin(), kTotal.end(), workingLine_.begin());
        PlaceNumbers(kPeriodCountMargin, state_.totalCountText, state_.totalAmountText, average);
        AppendWorkingLine();
        AppendBlockEnd();
        return 0;
    }

    // Count, amount and average in that order, so a text too wide for its room overwrites the
    // end of the column to its left.
    void PlaceNumbers(int countMargin, const std::string& count, const std::string& amount,
                      const std::string& average) {
        PlaceRight(countMargin, workingLine_.data(), count.c_str(), false, currencySymbol_.data());
        PlaceRight(kAmountMargin, workingLine_.data(), amount.c_str(), true,
                   currencySymbol_.data());
        PlaceRight(kLastColumnMargin, workingLine_.data(), average.c_str(), false,
                   currencySymbol_.data());
    }

    void ClearWorkingLine() {
        workingLine_.fill(' ');
        workingLine_[kWorkingLineWidth] = '\0';
    }

    void AppendWorkingLine() {
        lines_.AppendLine(std::string_view(workingLine_.data(), kWorkingLineWidth));
        ClearWorkingLine();
    }

    void AppendBlockEnd() {
        lines_.AppendLine(std::string(kWorkingLineWidth, ' '));
        lines_.AppendLine("");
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

bool RebuildReport(const ReportSettings& settings, ReportLines& lines, UserMessages& messages,
                   GroupReportState& state, const Progress& progress) {
    RegisterRecords records(settings.fileTable, messages);
    return RebuildReport(settings, records, lines, state, progress);
}

bool RebuildReport(const ReportSettings& settings, RegisterRecords& records, ReportLines& lines,
                   GroupReportState& state, const Progress& progress) {
    return Composition(settings, records, lines, state, progress).Run() == 0;
}

}  // namespace ecr::grouptime
