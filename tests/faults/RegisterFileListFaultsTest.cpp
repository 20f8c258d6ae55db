// The register file list "1000.dat" as no host utility writes it: lines of 10,000 characters,
// binary garbage, no line end, an entry cut off, record sizes of -1, 0 and 32767. The record
// sizes are what the 99-character pieces and "%d %d %d" make of it; Shelfcount and Keytrail
// then show their reports with the names they can find, or their fallbacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FaultFolder.h"
#include "ProgramReport.h"
#include "keylog/RecordSizes.h"
#include "stock/StockLine.h"
#include "stock/StockReport.h"
#include "support/InFolder.h"

namespace ecr {
namespace {

using test::FaultFolder;

// The sample's list, as the host utility writes it.
const std::string kList =
    "# REGISTER FILE LIST\r\n# FILE  RECORD SIZE  RECORDS\r\n\r\n1 24 99\r\n2 24 800\r\n"
    "5 32 30\r\n18 16 8000\r\n19 16 8000\r\n80 12 24\r\n83 48 200\r\n115 96 24\r\n";

// Bytes of every value but the digits, NUL, CR and LF among them.
std::string Garbage(std::size_t length) {
    std::string bytes;
    std::uint32_t state = 2010;
    while (bytes.size() < length) {
        state = state * 1103515245 + 12345;
        const auto byte = static_cast<char>(state >> 16 & 0xFF);
        bytes.push_back(byte >= '0' && byte <= '9' ? 'x' : byte);
    }
    return bytes;
}

// A line of `length` characters: `start`, then blanks.
std::string LongLine(const std::string& start, std::size_t length) {
    return start + std::string(length - start.size(), ' ') + "\r\n";
}

struct Sizes {
    std::optional<int> plu;  // Shelfcount's; nothing when the list has no entry for it
    keylog::RecordSizes keytrail;
};

constexpr keylog::RecordSizes kSampleSizes{24, 16, 16, 48};
constexpr keylog::RecordSizes kNoSizes{};

struct ListCase {
    const char* name;
    std::string text;
    Sizes expected;
};

const ListCase kLists[] = {
    {"LongLineFirst", LongLine(std::string(10000, 'x'), 10000) + kList, {48, kSampleSizes}},
    // The second 99-character piece of a long comment line is read as a line of its own.
    {"LongCommentWithAnEntryInIt",
     LongLine("#" + std::string(98, 'x') + "83 120 5000", 10000) + kList,
     {120, {0, 0, 0, 120}}},
    // An entry that the pieces cut in two is two pieces without three numbers each.
    {"EntrySplitByThePieces", std::string(95, ' ') + "83 77 200\r\n" + kList, {48, kSampleSizes}},
    // Piece 101 of a line of blanks.
    {"EntryInALongLine",
     LongLine(std::string(99 * 100, ' ') + "83 64 200", 10000),
     {64, {0, 0, 0, 64}}},
    {"Garbage", Garbage(4096), {std::nullopt, kNoSizes}},
    {"GarbageThenTheList", Garbage(4096) + "\n" + kList, {48, kSampleSizes}},
    {"NoLineEnd", "2 24 800\n18 16 8000\n19 16 8000\n83 48 200", {48, kSampleSizes}},
    {"EntryCutOff", "2 24 800\n18 16 8000\n19 16 8000\n83 48", {std::nullopt, {24, 16, 16, 0}}},
    {"SizesOfNoUse",
     "2 -1 800\n18 0 8000\n19 32767 8000\n83 32767 200\n",
     {32767, {-1, 0, 32767, 32767}}},
    {"PluSizeZero", "2 24 800\n18 16 8000\n19 16 8000\n83 0 200\n", {0, {24, 16, 16, 0}}},
    {"PluSizeMinusOne", "2 24 800\n18 16 8000\n19 16 8000\n83 -1 200\n", {-1, {24, 16, 16, -1}}},
};

bool operator==(const keylog::RecordSizes& a, const keylog::RecordSizes& b) {
    return a.funcKeyRecordSize == b.funcKeyRecordSize && a.nluRecordSize == b.nluRecordSize &&
           a.rkbdNluRecordSize == b.rkbdNluRecordSize && a.pluRecordSize == b.pluRecordSize;
}

bool Usable(int size, int largest) {
    return size >= 1 && size <= largest;
}

std::vector<std::string> RowsWith(Program program,
                                  const std::function<void(const FaultFolder&)>& edit) {
    const FaultFolder folder;
    edit(folder);
    return test::MakeWindowReport(program, folder.Path()).rows;
}

class RegisterFileList : public ::testing::TestWithParam<ListCase> {};

TEST_P(RegisterFileList, GivesTheSizesItsPiecesHold) {
    const ListCase& c = GetParam();
    const FaultFolder folder;
    folder.Write("1000.dat", sample::Bytes(c.text.begin(), c.text.end()));

    stock::StockReportState stock;
    EXPECT_EQ(stock::ReadPluRecordSize((folder.Path() / "1000.dat").string(), stock),
              c.expected.plu.has_value());
    EXPECT_EQ(stock.pluRecordSize, c.expected.plu.value_or(0));
    {
        const test::InFolder here(folder.Path());
        EXPECT_TRUE(keylog::ReadRecordSizes() == c.expected.keytrail);
    }
}

TEST_P(RegisterFileList, LeavesTheReportsWhole) {
    const ListCase& c = GetParam();
    const auto spoil = [&](const FaultFolder& f) {
        f.Write("1000.dat", sample::Bytes(c.text.begin(), c.text.end()));
    };
    const FaultFolder folder;
    spoil(folder);
    const auto before = test::Snapshot(folder.Path());

    // Shelfcount: a line per record whatever the names; the descriptors of the sample's
    // program where its record size is found, none where the size is of no use.
    const test::ProgramReport stock = test::MakeProgramReport(Program::Shelfcount, folder.Path());
    const auto intactStock = RowsWith(Program::Shelfcount, [](const FaultFolder&) {});
    ASSERT_EQ(stock.window.rows.size(), intactStock.size());
    for (std::size_t row = 3; row < stock.window.rows.size(); ++row) {
        EXPECT_EQ(stock.window.rows[row].size(), stock::kStockLineWidth);
    }
    const int plu = c.expected.plu.value_or(0);
    if (plu == 48) {
        EXPECT_EQ(stock.window.rows, intactStock);
    } else if (!Usable(plu, 256)) {
        EXPECT_EQ(stock.window.rows,
                  RowsWith(Program::Shelfcount, [](const FaultFolder& f) { f.Remove("plu.pgm"); }));
    }
    EXPECT_EQ(stock.tool.status, 0);
    EXPECT_TRUE(stock.tool.output == stock.window.linesOutput);

    // Keytrail: a row per entry; the sample's names with the sample's sizes, the fallbacks
    // where no size is of use.
    const test::ProgramReport keys = test::MakeProgramReport(Program::Keytrail, folder.Path());
    const auto intactKeys = RowsWith(Program::Keytrail, [](const FaultFolder&) {});
    ASSERT_EQ(keys.window.rows.size(), intactKeys.size());
    const keylog::RecordSizes& sizes = c.expected.keytrail;
    if (sizes == kSampleSizes) {
        EXPECT_EQ(keys.window.rows, intactKeys);
    } else if (!Usable(sizes.funcKeyRecordSize, 200) && !Usable(sizes.nluRecordSize, 200) &&
               !Usable(sizes.rkbdNluRecordSize, 200)) {
        EXPECT_EQ(keys.window.rows, RowsWith(Program::Keytrail, [](const FaultFolder& f) {
                      for (const char* name : {"funckey.pgm", "nlu.pgm", "RKBDNLU.pgm"}) {
                          f.Remove(name);
                      }
                  }));
    }
    EXPECT_EQ(keys.tool.status, 0);
    EXPECT_TRUE(keys.tool.output == keys.window.linesOutput);
    EXPECT_TRUE(test::Snapshot(folder.Path()) == before);
}

INSTANTIATE_TEST_SUITE_P(Lists, RegisterFileList, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ecr
