#include "stock/StockReport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "StockFixtures.h"
#include "output/LineStore.h"
#include "sample/Sample.h"
#include "sample/StockSample.h"
#include "support/InFolder.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

namespace ecr::stock {
namespace {

using test::Join;
using test::kStockHeading;
using test::kStockRule;
using test::PluRecord;
using test::StockLineText;
using test::StockRecord;
using test::StockRecordWithDescriptor;

// Copies the texts, so the result stays valid when a later build refills the store.
std::vector<std::string> Lines(const LineStore& store) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < store.Count(); ++i) {
        out.emplace_back(store.Text(i));
    }
    return out;
}

class StockReportTest : public testing::Test {
  protected:
    // Settings for a report "STOCK001.REP" in the folder, without a header file.
    ReportSettings Settings(int hasDescriptor) const {
        ReportSettings settings;
        settings.reportFile = folder.File("STOCK001.REP");
        settings.reportName = "STOCK001.REP";
        settings.descriptorFile = folder.File("plu.pgm");
        settings.hasDescriptor = hasDescriptor;
        return settings;
    }

    // The lines; `built` tells whether the whole report file was read.
    std::vector<std::string> Build(const ReportSettings& settings) {
        // State and store belong to the fixture, so a second Build in a test starts from what the
        // first one left there.
        built = RebuildStockReport(settings, state, store, messages);
        return Lines(store);
    }

    test::TempFolder folder;
    StockReportState state;
    bool built = false;
    LineStore store;
    test::RecordedMessages messages;
};

// The build reads half a megabyte of whole records at a time, tells the bytes read after each
// block and stops where it is told to, with the lines of the blocks before.
TEST_F(StockReportTest, AStopAskedForKeepsTheLinesOfTheBlocksRead) {
    // 524288 / 13 gives 40329 whole records, so a block is 524277 bytes and ends on a record
    // boundary.
    constexpr std::int64_t kBlockRecords = (std::int64_t{1} << 19) / 13;
    constexpr std::int64_t kBlock = kBlockRecords * 13;
    sample::Bytes records;
    // The records fill exactly two blocks. The count bytes 00 00 01 0D read as -0.10, so the zero
    // skip drops none of them.
    for (std::int64_t i = 0; i < 2 * kBlockRecords; ++i) {
        const sample::Bytes record = StockRecord(7, {0x00, 0x00, 0x01, 0x0D});
        records.insert(records.end(), record.begin(), record.end());
    }
    folder.Write("STOCK001.REP", records);
    struct Case {
        int stopAt;  // the progress call that says stop; 0 for none
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        std::size_t records;
    };
    // A stop also drops the block whose bytes were just reported: stopping at the first call
    // leaves no records, stopping at the second leaves those of the first block.
    const Case cases[] = {
        {1, {{kBlock, 2 * kBlock}}, 0},
        {2, {{kBlock, 2 * kBlock}, {2 * kBlock, 2 * kBlock}}, kBlockRecords},
        {0, {{kBlock, 2 * kBlock}, {2 * kBlock, 2 * kBlock}}, 2 * kBlockRecords},
    };
    // A build without a progress function is the reference; whatever it has beyond the 80658
    // record lines is heading.
    const std::vector<std::string> header = Build(Settings(0));
    const std::size_t headerLines = header.size() - 2 * kBlockRecords;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        // A stopped build still returns true, so the result does not tell a stop from a complete
        // reading.
        EXPECT_TRUE(RebuildStockReport(Settings(0), state, store, messages,
                                       [&](std::int64_t done, std::int64_t total) {
                                           calls.emplace_back(done, total);
                                           // The size already includes the current call, so it is
                                           // at least 1 and a stopAt of 0 never matches.
                                           return static_cast<int>(calls.size()) != c.stopAt;
                                       }));
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(store.Count(), headerLines + c.records);
        if (c.records > 0) {
            // All records are alike, so the last line must equal the reference's last line after
            // one block as well as after two.
            EXPECT_EQ(store.Text(store.Count() - 1), header.back());
        }
    }
}

TEST_F(StockReportTest, RecordsWithoutDescriptorsAreNamedFromThePluProgram) {
    // Two program records share the code 124, and the first one gives the name. Code 123 has none,
    // so its descriptor stays blank.
    folder.Write("plu.pgm", Join({PluRecord(55, "TEA", 48), PluRecord(124, "COLA", 48),
                                  PluRecord(124, "COLA LATER", 48)}));
    // The last record, code 56, has only zero digits before its sign nibble D; it counts as zero
    // and is missing from the expected lines.
    folder.Write("STOCK001.REP", Join({StockRecord(123, {0x00, 0x00, 0x12, 0x50}),
                                       StockRecord(124, {0x00, 0x00, 0x00, 0x5D}),
                                       StockRecord(55, {0x00, 0x01, 0x25, 0x0D}),
                                       StockRecord(56, {0x00, 0x00, 0x00, 0x0D})}));
    state.pluRecordSize = 48;
    EXPECT_EQ(Build(Settings(0)),
              (std::vector<std::string>{
                  kStockHeading, kStockRule, StockLineText("123", "", "12.50"),
                  StockLineText("124", "COLA", "-0.05"), StockLineText("55", "TEA", "-12.50")}));
    EXPECT_EQ(store.Caption(), "  PLU STOCK : STOCK001.REP");

    // Without a record size from "1000.dat" no descriptor is found.
    state.pluRecordSize = 0;
    EXPECT_EQ(Build(Settings(0))[3], StockLineText("124", "", "-0.05"));
}

TEST_F(StockReportTest, RecordsWithDescriptorsCarryTheirOwn) {
    // The program's name for code 123 differs from the one in the record, so the line shows which
    // of them was used.
    folder.Write("plu.pgm", PluRecord(123, "FROM PROGRAM", 48));
    sample::Bytes bytes =
        Join({StockRecordWithDescriptor(123, "COLA", {0x00, 0x00, 0x12, 0x50}),
              StockRecordWithDescriptor(7, "ABCDEFGHIJKLMNOPQRST", {0x99, 0x99, 0x99, 0x99}),
              StockRecordWithDescriptor(8, "CUT", {0x00, 0x00, 0x01, 0x00})});
    bytes.resize(bytes.size() - 1);  // the last record is short and ignored
    folder.Write("STOCK001.REP", bytes);
    state.pluRecordSize = 48;
    const std::vector<std::string> lines = Build(Settings(1));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], std::string(15, '0') + "123 " + std::string(16, ' ') + "COLA " +
                            std::string(4, ' ') + "12.50");
    EXPECT_EQ(lines[3], StockLineText("7", "ABCDEFGHIJKLMNOPQRST", "999999.99"));
}

TEST_F(StockReportTest, ZeroCountsShowOnlyWithoutZeroSkip) {
    // The value decides, not the bytes: 00 00 00 0D is skipped like four zero bytes, and without
    // the skip it shows as 0.00 with no minus. The settings skip zero counts unless told
    // otherwise.
    folder.Write("STOCK001.REP",
                 Join({StockRecord(1, {0, 0, 0, 0}), StockRecord(2, {0, 0, 0, 0x0D}),
                       StockRecord(3, {0, 0, 0x01, 0x00})}));
    ReportSettings settings = Settings(0);
    EXPECT_EQ(Build(settings).size(), 3u);
    settings.zeroSkipScreen = 0;
    EXPECT_EQ(
        Build(settings),
        (std::vector<std::string>{kStockHeading, kStockRule, StockLineText("1", "", "0.00"),
                                  StockLineText("2", "", "0.00"), StockLineText("3", "", "1.00")}));
}

TEST_F(StockReportTest, HeaderLinesComeFromTheHeaderFileAndAreKept) {
    sample::Bytes header;
    // The packed digits 20 10 03 05 become 05/03/2010 and 14 30 the time; the 41 at the end shows
    // as 0042, one more than stored.
    sample::AppendBytes(header, {0x00, 'Z', 0x00, 0x20, 0x10, 0x03, 0x05, 0x14, 0x30, 0x00, 0x41});
    folder.Write("STOCK001.inf", header);  // a short header file: the rest counts as zero
    folder.Write("STOCK001.REP", sample::Bytes{});
    const std::vector<std::string> lines = Build(Settings(0));
    // An empty report file counts as read in full, so the build succeeds with no stock lines.
    EXPECT_TRUE(built);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "DATE        05/03/2010      TIME   14:30",
                         "PLU STOCK REPORT",
                         "Z1 REPORT    " + std::string(23, ' ') + "0042",
                         kStockHeading,
                         kStockRule,
                     }));
    EXPECT_EQ(state.headerLines.titleLine, "PLU STOCK REPORT");
    EXPECT_EQ(state.headerLines.wideDateLine,
              "DATE            05/03/2010              TIME       14:30");

    // A later build without a header file keeps what the last one left for the workbook.
    ReportSettings other = Settings(0);
    other.reportFile = folder.File("STOCK002.REP");
    // The kept header lines are not shown again: this build gives heading and rule only, while the
    // state still holds the earlier title.
    EXPECT_EQ(Build(other), (std::vector<std::string>{kStockHeading, kStockRule}));
    EXPECT_FALSE(built) << "STOCK002.REP does not exist";
    EXPECT_EQ(state.headerLines.titleLine, "PLU STOCK REPORT");
}

TEST_F(StockReportTest, PortugueseHasItsOwnHeading) {
    ReportSettings settings = Settings(0);
    settings.languageIndex = 5;
    const std::vector<std::string> lines = Build(settings);
    ASSERT_EQ(lines.size(), 2u);
    // Each accented letter is a single byte, C7 and C3, which keeps the heading at the 49 columns
    // of the rule; UTF-8 would need two bytes for each.
    EXPECT_EQ(lines[0], "                 #           DESCRI\xC7\xC3O        QTD");
    // Index 8 has a column word of its own in the workbook, but the screen gives it the English
    // heading.
    settings.languageIndex = 8;
    EXPECT_EQ(Build(settings)[0], kStockHeading);
}

TEST_F(StockReportTest, EachBuildStartsFromAnEmptyList) {
    folder.Write("STOCK001.REP", StockRecord(1, {0, 0, 0x01, 0x00}));
    Build(Settings(0));
    // Heading, rule and one record make three lines; a build that appended to the last one would
    // give six.
    EXPECT_EQ(Build(Settings(0)).size(), 3u);
}

// The start of the window reads the option file and the file list from the current folder.
TEST(StockStart, OptionFileAndFileListOfTheCurrentFolder) {
    struct Case {
        std::optional<sample::Bytes> option;
        int hasDescriptor;
    };
    // Bit 0x08 of the first byte decides. F7 has every bit but that one, and the FF behind it
    // would turn the result to 1 if a later byte were used.
    const std::vector<Case> cases = {
        {sample::Bytes{0x08}, 1},
        {sample::Bytes{0xF7, 0xFF}, 0},
        {sample::Bytes{}, 7},  // an empty file leaves the profile's value
        {std::nullopt, 7},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        if (c.option) {
            // The name is in lower case here and in upper case in other tests, so on a
            // case-sensitive file system the search has to accept both.
            folder.Write("smode_opt.pgm", *c.option);
        }
        folder.Write("1000.dat", "83 48 1\n");
        // Declared after the folder and so destroyed before it: the current folder is left again
        // before the temporary one ends.
        const test::InFolder inside(folder.Path());
        ReportSettings settings;
        // 7 is neither of the values the option file gives, so a 7 found afterwards proves that
        // the setting was left alone.
        settings.hasDescriptor = 7;
        StockReportState state;
        EXPECT_TRUE(ReadStockStartFiles(settings, state));
        EXPECT_EQ(settings.hasDescriptor, c.hasDescriptor);
        EXPECT_EQ(state.pluRecordSize, 48);
    }
}

// Where the current folder has no option file or file list, the report's own folder stands in:
// at the start, and when a report is chosen later, which leaves what the current folder gave.
TEST(StockStart, TheReportsFolderStandsInForWhatTheCurrentFolderLacks) {
    struct Case {
        const char* name;
        bool optionHere, listHere, optionBesideReport, listBesideReport;
        int startDescriptor, startSize;
        bool startFound;
        int chosenDescriptor, chosenSize;  // after a report is chosen, from 5 and 99
    };
    // Here: option 0x08 and PLU records of 48 bytes; beside the report: 0xF7 and 64.
    const Case cases[] = {
        {"BothHere", true, true, true, true, 1, 48, true, 5, 99},
        {"NoneHere", false, false, true, true, 0, 64, true, 0, 64},
        {"OnlyTheOptionHere", true, false, true, true, 1, 64, true, 5, 64},
        {"OnlyTheListHere", false, true, true, true, 0, 48, true, 0, 99},
        {"NeitherHereNorBesideTheReport", false, false, false, false, 7, 0, false, 5, 0},
    };
    // Each file is looked for on its own. With only the option here, the start takes 1 from here
    // and 64 from beside the report, and choosing a report later changes the size alone. With
    // neither file anywhere, the flag keeps its value but the size falls to 0, at the start and
    // again later.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder here;
        test::TempFolder reportFolder;
        if (c.optionHere) {
            here.Write("SMODE_OPT.PGM", sample::Bytes{0x08});
        }
        if (c.listHere) {
            here.Write("1000.dat", "83 48 1\n");
        }
        if (c.optionBesideReport) {
            reportFolder.Write("smode_opt.pgm", sample::Bytes{0xF7});
        }
        if (c.listBesideReport) {
            reportFolder.Write("1000.dat", "83 64 1\n");
        }
        const test::InFolder inside(here.Path());
        ReportSettings settings;
        settings.reportFile = reportFolder.File("STOCK001.REP");
        settings.hasDescriptor = 7;
        StockReportState state;
        EXPECT_EQ(ReadStockStartFiles(settings, state), c.startFound);
        EXPECT_EQ(settings.hasDescriptor, c.startDescriptor);
        EXPECT_EQ(state.pluRecordSize, c.startSize);

        // No file holds 5 or 99, so where they remain the second call left the value alone.
        settings.hasDescriptor = 5;
        state.pluRecordSize = 99;
        ReadReportFolderFiles(settings, state);
        EXPECT_EQ(settings.hasDescriptor, c.chosenDescriptor);
        EXPECT_EQ(state.pluRecordSize, c.chosenSize);
    }
}

// The sample folder: its file list, option file, PLU program and report fit together.
TEST(StockSampleFolder, GivesAReportNamedFromItsPluProgram) {
    test::TempFolder folder;
    sample::WriteStockSample(folder.Path(), sample::SampleOptions{});
    const test::InFolder inside(folder.Path());
    ReportSettings settings;
    // Both names are relative, so they are found only while the sample folder is the current one.
    settings.reportFile = "STOCK001.REP";
    settings.descriptorFile = "plu.pgm";
    StockReportState state;
    ASSERT_TRUE(ReadStockStartFiles(settings, state));
    // The sample's records carry no descriptors, so every name counted below comes from the PLU
    // program.
    EXPECT_EQ(settings.hasDescriptor, 0);
    EXPECT_EQ(state.pluRecordSize, sample::kSamplePluRecordSize);
    LineStore store;
    test::RecordedMessages messages;
    ASSERT_TRUE(RebuildStockReport(settings, state, store, messages));
    ASSERT_GT(store.Count(), 100u);
    std::size_t named = 0;
    // Three header lines, the heading and the rule fill rows 0 to 4; the stock lines start at row
    // 5.
    for (std::size_t i = 5; i < store.Count(); ++i) {
        EXPECT_EQ(store.Text(i).size(), 49u);
        // The descriptor takes columns 19 to 38, after 18 digits and a blank; the comparison adds
        // 1 for a line where it is not blank.
        named += store.Text(i).substr(19, 20) != std::string(20, ' ');
    }
    EXPECT_GT(named, store.Count() * 9 / 10);
    EXPECT_EQ(store.Text(5).substr(0, 19), "000000000000000001 ");
}

}  // namespace
}  // namespace ecr::stock
