// A file table claiming what no register writes: record lengths of -1, 0 and 32767, record
// counts of -1 and 32767, also with a report file cut short. No read goes past its buffer; the
// report is what the claims make of the files, with no message, and the workbook is filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FaultFolder.h"
#include "ProgramReport.h"
#include "grouptime/GroupReport.h"
#include "grouptime/GroupSheet.h"
#include "output/LineStore.h"
#include "support/InFolder.h"
#include "support/RecordedMessages.h"
#include "support/RecordingSheet.h"

namespace ecr {
namespace {

using test::FaultFolder;
using Edit = std::function<void(const FaultFolder&)>;

constexpr int kGroupFile = 1;
constexpr int kTimePeriodFile = 80;
constexpr int kReportFile = 115;
constexpr std::size_t kReportRecord = 900;

// Entry `fileNumber` of the file table with another count or record length (16-bit
// little-endian at bytes 0-1 and 2-3 of the 12-byte entry).
Edit Claim(int fileNumber, std::optional<int> count, std::optional<int> length) {
    return [=](const FaultFolder& f) {
        sample::Bytes table = f.Read("file_tab.pgm");
        const std::size_t at = 12 * static_cast<std::size_t>(fileNumber);
        for (const auto& [offset, value] : {std::pair{0, count}, {2, length}}) {
            if (value) {
                table[at + offset] = static_cast<std::uint8_t>(*value & 0xFF);
                table[at + offset + 1] = static_cast<std::uint8_t>(*value >> 8 & 0xFF);
            }
        }
        f.Write("file_tab.pgm", table);
    };
}

Edit CutTo(const char* file, std::size_t length) {
    return [=](const FaultFolder& f) {
        sample::Bytes bytes = f.Read(file);
        bytes.resize(std::min(bytes.size(), length));
        f.Write(file, bytes);
    };
}

Edit Both(Edit first, Edit second) {
    return [=](const FaultFolder& f) {
        first(f);
        second(f);
    };
}

const Edit kNoEdit = [](const FaultFolder&) {};

std::vector<std::string> RowsWith(const Edit& edit) {
    const FaultFolder folder;
    edit(folder);
    return test::MakeWindowReport(Program::Hourgrid, folder.Path()).rows;
}

struct ClaimCase {
    const char* name;
    Edit claim;
    // A folder without such claims whose report must be the same.
    Edit sameAs;
};

// A report cut in the middle of record 4: the periods after it read as zeros.
const Edit kShortReport = CutTo("GR_TM001.REP", 4 * kReportRecord + kReportRecord / 2);

const ClaimCase kClaims[] = {
    // A record length of 0 or less reads nothing: every time period is empty.
    {"PeriodLengthMinusOne", Claim(kTimePeriodFile, {}, -1), CutTo("time_per.pgm", 0)},
    {"PeriodLengthZero", Claim(kTimePeriodFile, {}, 0), CutTo("time_per.pgm", 0)},
    // Period 0 takes the 12 bytes its buffer holds; every other period lies past the file.
    {"PeriodLength32767", Claim(kTimePeriodFile, {}, 32767),
     Both(Claim(kTimePeriodFile, {}, 12), CutTo("time_per.pgm", 12))},
    {"GroupLengthMinusOne", Claim(kGroupFile, {}, -1), CutTo("group.pgm", 0)},
    {"GroupLengthZero", Claim(kGroupFile, {}, 0), CutTo("group.pgm", 0)},
    // Group 0 is read; the others lie past the file.
    {"GroupLength32767", Claim(kGroupFile, {}, 32767), CutTo("group.pgm", 24)},
    {"ReportLengthMinusOne", Claim(kReportFile, {}, -1), CutTo("GR_TM001.REP", 0)},
    {"ReportLengthZero", Claim(kReportFile, {}, 0), CutTo("GR_TM001.REP", 0)},
    // Record 0 fills the 1100-byte buffer, of which only the first 900 bytes count.
    {"ReportLength32767", Claim(kReportFile, {}, 32767), CutTo("GR_TM001.REP", kReportRecord)},
    // Periods past the time-period program are empty, so never in use.
    {"PeriodCount32767", Claim(kTimePeriodFile, 32767, {}), kNoEdit},
    {"PeriodCount32767ShortReport", Both(Claim(kTimePeriodFile, 32767, {}), kShortReport),
     kShortReport},
    // The program never asks the counts of the group program and the report.
    {"OtherCountsMinusOne", Both(Claim(kGroupFile, -1, {}), Claim(kReportFile, -1, {})), kNoEdit},
    {"OtherCounts32767", Both(Claim(kGroupFile, 32767, {}), Claim(kReportFile, 32767, {})),
     kNoEdit},
};

class FileTableClaim : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(FileTableClaim, ReadsWhatTheClaimReachesAndNoMore) {
    const ClaimCase& c = GetParam();
    const FaultFolder folder;
    c.claim(folder);

    const test::ProgramReport report = test::MakeProgramReport(Program::Hourgrid, folder.Path());
    EXPECT_EQ(report.window.rows, RowsWith(c.sameAs));
    EXPECT_TRUE(report.window.messages.empty());
    EXPECT_EQ(report.tool.status, 0) << report.tool.errors;
    EXPECT_TRUE(report.tool.output == report.window.linesOutput);

    // The workbook, from the state the build leaves, ends with its TOTAL row.
    const test::InFolder here(folder.Path());
    const ReportSettings settings = test::WindowSettings(Program::Hourgrid);
    LineStore lines;
    test::RecordedMessages messages;
    grouptime::GroupReportState state;
    static_cast<void>(grouptime::RebuildReport(settings, lines, messages, state));
    test::RecordingSheet sheet;
    grouptime::FillGroupSheet(settings, state, sheet, messages);
    const auto total = std::find_if(sheet.cells.rbegin(), sheet.cells.rend(),
                                    [](const auto& cell) { return cell.first.second == 2; });
    ASSERT_NE(total, sheet.cells.rend());
    EXPECT_EQ(sheet.Text(total->first.first, 2), "TOTAL");
    EXPECT_TRUE(messages.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Claims, FileTableClaim, ::testing::ValuesIn(kClaims),
                         [](const auto& info) { return std::string(info.param.name); });

// A count of -1 is no count: the report is its header alone, and the workbook has no period.
TEST(FileTableClaimCountMinusOne, GivesTheHeaderAlone) {
    const FaultFolder folder;
    Claim(kTimePeriodFile, -1, {})(folder);
    const test::ProgramReport report = test::MakeProgramReport(Program::Hourgrid, folder.Path());
    const std::vector<std::string> intact = RowsWith(kNoEdit);
    EXPECT_EQ(report.window.rows, std::vector<std::string>(intact.begin(), intact.begin() + 5));
    EXPECT_TRUE(report.window.messages.empty());
    EXPECT_EQ(report.tool.status, 0);
}

}  // namespace
}  // namespace ecr
