#pragma once
// A register folder for the group-by-time-period report, built byte by byte in a test: the file
// table, the time-period program, the group program, the report and its header file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "output/LineStore.h"
#include "sample/Bytes.h"
#include "sample/Sample.h"
#include "support/SampleHeader.h"
#include "support/TempFolder.h"

namespace ecr::grouptime::test {

using ecr::test::SampleHeader;
using sample::Bytes;

// The messages a composition shows, in order.
struct MessageLog final : UserMessages {
    void ShowMessage(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

inline std::vector<std::string> AllLines(const LineStore& lines) {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        all.emplace_back(lines.Text(i));
    }
    return all;
}

// A 900-byte report record: group entries at 9 x j, the period's entry at 891.
class RecordBytes {
  public:
    RecordBytes() : bytes_(900, 0) {}
    RecordBytes& Group(int group, std::int64_t count, std::int64_t amount) {
        return Entry(static_cast<std::size_t>(group) * 9, count, amount);
    }
    RecordBytes& Period(std::int64_t count, std::int64_t amount) {
        return Entry(891, count, amount);
    }
    // Nine bytes as they stand, for invalid packed data.
    RecordBytes& RawPeriod(std::initializer_list<int> nine) {
        std::copy(nine.begin(), nine.end(), bytes_.begin() + 891);
        return *this;
    }
    RecordBytes& RawGroup(int group, std::initializer_list<int> nine) {
        std::copy(nine.begin(), nine.end(), bytes_.begin() + group * 9);
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }

  private:
    RecordBytes& Entry(std::size_t offset, std::int64_t count, std::int64_t amount) {
        const Bytes c = sample::PackedSigned(count, 4);
        const Bytes a = sample::PackedSigned(amount, 5);
        std::copy(c.begin(), c.end(), bytes_.begin() + static_cast<long>(offset));
        std::copy(a.begin(), a.end(), bytes_.begin() + static_cast<long>(offset) + 4);
        return *this;
    }
    Bytes bytes_;
};

class GroupFolder {
  public:
    // A period record: times as four BCD bytes (0x09, 0x00, 0x09, 0x59), the flag byte.
    GroupFolder& Period(std::array<int, 4> times, int flags, const RecordBytes& record) {
        sample::AppendBytes(periods_, {times[0], times[1], times[2], times[3], flags});
        periods_.resize(periods_.size() + 3, 0);  // 8-byte records
        report_.insert(report_.end(), record.bytes().begin(), record.bytes().end());
        ++periodCount_;
        return *this;
    }
    // Group names from group 0 on, in 16-byte records; the program holds only these.
    GroupFolder& Groups(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            sample::AppendText(groups_, name, 16);
        }
        return *this;
    }
    // 99 groups named "G1" to "G99".
    GroupFolder& AllGroups() {
        for (int j = 1; j <= 99; ++j) {
            sample::AppendText(groups_, "G" + std::to_string(j), 16);
        }
        return *this;
    }
    GroupFolder& Header(const Bytes& header) {
        header_ = header;
        return *this;
    }

    // Writes the folder; the settings name its files and switch zero suppression off.
    ReportSettings Write() const {
        sample::WriteFileTable(folder.Path() / "file_tab.pgm",
                               {{1, static_cast<int>(groups_.size() / 16), 16},
                                {80, periodCount_, 8},
                                {115, periodCount_, 900}});
        folder.Write("time_per.pgm", periods_);
        folder.Write("group.pgm", groups_);
        folder.Write("GR_TM001.REP", report_);
        if (!header_.empty()) {
            folder.Write("GR_TM001.inf", header_);
        }
        ReportSettings settings;
        settings.reportFile = folder.File("GR_TM001.REP");
        settings.reportName = "GR_TM001.REP";
        settings.fileTable = folder.File("file_tab.pgm");
        settings.timePeriodFile = folder.File("time_per.pgm");
        settings.groupFile = folder.File("group.pgm");
        settings.zeroSkipScreen = 0;
        settings.zeroSkipExcel = 0;
        return settings;
    }

    ecr::test::TempFolder folder;

  private:
    Bytes periods_;
    Bytes groups_;
    Bytes report_;
    Bytes header_;
    int periodCount_ = 0;
};

}  // namespace ecr::grouptime::test
