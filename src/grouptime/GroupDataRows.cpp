#include "grouptime/GroupDataRows.h"

#include <string>
#include <string_view>

#include "grouptime/WorkbookRows.h"

namespace ecr::grouptime {
namespace {

// A time of the period program; empty for the register's 99:99, which leaves it undefined.
std::string DefinedTime(std::string time) {
    return time == "99:99" ? std::string() : time;
}

class RowFill final : public WorkbookRowVisitor {
  public:
    RowFill(const ReportSettings& settings, DataRows& rows)
        : rows_(rows),
          header_(ReadReportHeaderFields(settings.reportFile)),
          file_(settings.reportName) {}

    bool Period(const TimePeriod& period, TotalsEntry entry) override {
        start_ = DefinedTime(period.StartText());
        end_ = DefinedTime(period.EndText());
        inUse_ = period.InUse() ? "1" : "0";
        shown_ = period.Shown() ? "1" : "0";
        const std::string average = AverageColumn(AmountField(entry), CountField(entry));
        if (!PutFigures(entry)) {
            return false;
        }
        Append("period", {}, {}, average);
        return true;
    }

    bool Group(int group, const GroupDescriptor& descriptor, TotalsEntry entry) override {
        if (!PutFigures(entry)) {
            return false;
        }
        Append("group", std::to_string(group + 1), descriptor.Text(), {});
        return true;
    }

    void PeriodEnd() override {}

    void Total(const GroupReportState& state) {
        start_.clear();
        end_.clear();
        // The total row is no period: neither in use nor shown as one.
        inUse_ = "0";
        shown_ = "0";
        count_ = state.totalCountText;
        amount_ = state.totalAmountText;
        Append("total", {}, {}, state.totalAverageText);
    }

  private:
    bool PutFigures(TotalsEntry entry) {
        return CountText(entry, count_).ok() && AmountText(entry, amount_).ok();
    }

    void Append(std::string_view kind, std::string_view groupNumber, std::string_view groupName,
                std::string_view average) {
        // The order must match kGroupDataColumns. A field left out would still compile and leave
        // the last cell empty.
        const std::array<std::string_view, kGroupDataColumns.size()> fields = {
            file_,  header_.dateTime, header_.kind, header_.counter, kind,   start_,  end_,
            inUse_, shown_,           groupNumber,  groupName,       count_, amount_, average};
        rows_.AppendRow(fields);
    }

    DataRows& rows_;
    const ReportHeaderFields header_;
    const std::string file_;
    std::string start_;
    std::string end_;
    std::string_view inUse_;
    std::string_view shown_;
    std::string count_;
    std::string amount_;
};

}  // namespace

void FillGroupDataRows(const ReportSettings& settings, const GroupReportState& state,
                       DataRows& rows, UserMessages& messages) {
    RowFill fill(settings, rows);
    static_cast<void>(VisitWorkbookRows(settings, messages, fill));
    fill.Total(state);
}

}  // namespace ecr::grouptime
