#include "journal/JournalLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "JournalBytes.h"
#include "support/TempFolder.h"

namespace ecr::journal {
namespace {

using test::JournalOf;
using test::Rows;
using RowList = std::vector<std::pair<std::string, std::string>>;

const std::string kTitle = "ELECTRONIC JOURNAL REPORT";

// Load always writes to the same file name, so a second call in a test replaces the journal of the
// first.
class LoadJournalTest : public ::testing::Test {
  protected:
    // Loads `bytes` as the journal with the language and filter given.
    RowList Load(const sample::Bytes& bytes, TypeFilter filter = {}, int language = 0) {
        state.filePath = folder.Write("ej_0001.rep", bytes);
        state.languageIndex = language;
        EXPECT_TRUE(LoadJournal(state, filter, list));
        return Rows(list);
    }

    test::TempFolder folder;
    JournalState state;
    // Column 0 holds the row number and column 1 the text.
    LineStore list{2};
};

TEST_F(LoadJournalTest, AnEmptyOrShortFileGivesTheTitleRowAlone) {
    EXPECT_EQ(Load({}), (RowList{{"0", kTitle}}));
    // A record is 45 bytes, so 44 bytes are one short of the first and give no row.
    EXPECT_EQ(Load(sample::Bytes(44, 'A')), (RowList{{"0", kTitle}}));
    EXPECT_EQ(state.journalTitleLine, kTitle);
}

TEST_F(LoadJournalTest, NumbersTheRowsShownAndIgnoresATrailingPiece) {
    // Two of the four records have no row under the default filter: one has no type bits, the
    // other only bits 0xC000, which that filter does not take in. They use up no number, so the
    // interrupt is row 2.
    sample::Bytes bytes = JournalOf({{"CASH SALE", 0x0001},
                                     {"NO TYPE", 0x0000},
                                     {"CLERK 02 INTERRUPT", 0x2000},
                                     {"UNUSED BITS", 0xC000}});
    bytes.insert(bytes.end(), 44, 'Z');
    EXPECT_EQ(Load(bytes),
              (RowList{{"0", kTitle}, {"1", "CASH SALE"}, {"2", "CLERK 02 INTERRUPT"}}));
    // Another filter, other numbers for the same records.
    EXPECT_EQ(Load(bytes, TypeFilter{0x2000}),
              (RowList{{"0", kTitle}, {"1", "CLERK 02 INTERRUPT"}}));
    EXPECT_EQ(Load(bytes, TypeFilter{0}), (RowList{{"0", kTitle}}));
}

TEST_F(LoadJournalTest, FindsTheRowARecordOfTheLastListHasUnderTheNewFilter) {
    const sample::Bytes bytes = JournalOf({{"CASH 1", 0x0001},
                                           {"CLERK 1", 0x2000},
                                           {"CASH 2", 0x0001},
                                           {"NO TYPE", 0x0000},
                                           {"CLERK 2", 0x2000},
                                           {"CASH AND CANCEL", 0x0101}});
    struct Case {
        const char* name;
        TypeFilter before;
        std::int64_t row;
        TypeFilter after;
        std::optional<std::int64_t> found;
    };
    // Under every type the rows are CASH 1, CLERK 1, CASH 2, CLERK 2 and CASH AND CANCEL, numbered
    // 1 to 5. Row 3 is therefore CASH 2, which is row 2 under cash alone; the record with two type
    // bits is row 3 there.
    const TypeFilter all;
    const TypeFilter cash{0x0001};
    const TypeFilter clerk{0x2000};
    const Case cases[] = {
        {"the title row stays", all, 0, clerk, 0},
        {"a cash record under cash alone", all, 3, cash, 2},
        {"a clerk record, gone under cash", all, 4, cash, std::nullopt},
        {"back to every type", cash, 3, all, 5},
        {"a clerk record among every type", clerk, 2, all, 4},
        {"a row past the old list", cash, 9, all, std::nullopt},
        {"the same filter", all, 5, all, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row number means something only together with the filter that made it, so both are
        // handed over before the load.
        state.recordToFind = ListedRecord{c.before, c.row};
        const RowList rows = Load(bytes, c.after);
        EXPECT_EQ(state.rowFound, c.found);
        if (c.found) {
            // The same record as the old list showed at its row.
            state.recordToFind.reset();
            // The load replaces the list, but rows holds copies of the strings, so both lists can
            // be compared.
            const RowList old = Load(bytes, c.before);
            EXPECT_EQ(rows.at(static_cast<std::size_t>(*c.found)).second,
                      old.at(static_cast<std::size_t>(c.row)).second);
        }
    }
    state.recordToFind.reset();
    // A load without a record to find has to clear the answer left by the last case.
    Load(bytes);
    EXPECT_FALSE(state.rowFound) << "nothing to find, nothing found";
}

TEST_F(LoadJournalTest, TheTextRunsToTheFirstNulOrFortyBytes) {
    sample::Bytes bytes;
    const std::string full(40, 'W');
    // Record 1: forty characters, no terminator, and a letter in the unused byte 40.
    sample::AppendText(bytes, full, 40);
    // Behind the 40 text bytes come the unused byte 40, the type bits with the low byte first
    // (0x01, 0x00 is 0x0001), and two bytes that do not affect the row.
    sample::AppendBytes(bytes, {'X', 0x01, 0x00, 'Y', 'Z'});
    // Record 2: NUL first, text behind it.
    sample::AppendBytes(bytes, {0x00, 'H', 'I', 'D'});
    sample::AppendText(bytes, "", 36);
    // The text is empty, but the type bit is set, so the record still gets a row and a number.
    sample::AppendBytes(bytes, {0x00, 0x01, 0x00, 0x00, 0x00});
    // Record 3: a word, NUL, more bytes that are not part of the text.
    sample::AppendText(bytes, std::string("VOID\0GONE", 9), 40);
    sample::AppendBytes(bytes, {0x00, 0x40, 0x00, 0x00, 0x00});
    EXPECT_EQ(Load(bytes), (RowList{{"0", kTitle}, {"1", full}, {"2", ""}, {"3", "VOID"}}));
}

TEST_F(LoadJournalTest, ShowsTheRegistersEuroAndDoubleWidthBytesInWindows1252) {
    // The literal is split after \xAC because the digits that follow would be read as part of the
    // escape.
    const RowList rows = Load(JournalOf({{"CASH          \xAC"
                                          "20.00",
                                          0x0001},
                                         {"\x14TOTAL\x14    \xAC-1.85", 0x0001}}));
    EXPECT_EQ(rows[1].second,
              "CASH          \x80"
              "20.00");
    // Each double-width byte 0x14 becomes one blank, so the columns keep their places, and the
    // register's euro 0xAC becomes 0x80.
    EXPECT_EQ(rows[2].second, " TOTAL     \x80-1.85");
}

TEST_F(LoadJournalTest, TheTitleRowSpeaksTheLanguage) {
    struct Case {
        int language;
        std::string title;
    };
    const Case cases[] = {
        {0, "ELECTRONIC JOURNAL REPORT"},       {1, "CINTA ELECTRONICA INFORME"},
        {5, "JORNAL ELECTRONICO RELAT\xD3RIO"}, {8, "ELEKTRONISCHES JOURNAL BERICHT"},
        {11, "ELEKTRONINEN TARKKAILU REPORT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JournalTitleLine(c.language), c.title);
        EXPECT_EQ(Load({}, {}, c.language), (RowList{{"0", c.title}})) << c.language;
    }
}

TEST_F(LoadJournalTest, AJournalThatCannotBeOpenedLeavesTheListEmptyAndTheTitleAsItWas) {
    // A good load in language 1 leaves a title behind. The language then changes to 0, so a failed
    // load that rebuilt the title would show up as English.
    Load(JournalOf({{"CASH SALE", 0x0001}}), {}, 1);
    state.languageIndex = 0;
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing", folder.File("ej_0002.rep")},
        {"a folder", folder.Path().string()},
        {"no name", ""},
    };
    for (const Case& c : cases) {
        state.filePath = c.path;
        EXPECT_FALSE(LoadJournal(state, {}, list)) << c.what;
        // The rows of the earlier load must be gone too, without even a title row.
        EXPECT_EQ(list.Count(), 0U) << c.what;
        EXPECT_EQ(state.journalTitleLine, "CINTA ELECTRONICA INFORME") << c.what;
    }
}

TEST_F(LoadJournalTest, TheNameIsFoundWithoutRegardToCase) {
    folder.Write("EJ_0001.REP", JournalOf({{"CASH SALE", 0x0001}}));
    state.filePath = folder.File("ej_0001.rep");
    EXPECT_TRUE(LoadJournal(state, {}, list));
    EXPECT_EQ(Rows(list), (RowList{{"0", kTitle}, {"1", "CASH SALE"}}));
}

TEST_F(LoadJournalTest, EveryLoadStartsAgainFromTheFile) {
    Load(JournalOf({{"OLD ONE", 0x0001}, {"OLD TWO", 0x0001}, {"OLD THREE", 0x0001}}));
    // The list still holds the last load; a load replaces it, however long it was.
    EXPECT_EQ(Load(JournalOf({{"NEW", 0x0080}})), (RowList{{"0", kTitle}, {"1", "NEW"}}));
    // The journal grew since: the next load shows the new lines.
    sample::Bytes grown = JournalOf({{"NEW", 0x0080}, {"NEWER", 0x0400}});
    EXPECT_EQ(Load(grown), (RowList{{"0", kTitle}, {"1", "NEW"}, {"2", "NEWER"}}));
}

TEST_F(LoadJournalTest, ALargeJournalKeepsEveryRecordInOrderAcrossReadBlocks) {
    // More records than one read block holds, with a short piece at the end.
    constexpr int kRecords = 20000;
    sample::Bytes bytes;
    // Every third record has no type bits, so a slip of one record at a block boundary would
    // change both texts and numbers.
    for (int i = 0; i < kRecords; ++i) {
        sample::AppendJournalRecord(bytes, "LINE " + std::to_string(i), i % 3 == 0 ? 0 : 1);
    }
    bytes.push_back('Q');
    const RowList rows = Load(bytes);
    // Of the records 0 to 19999, (20000 + 2) / 3 = 6667 are multiples of 3 and are left out. With
    // the title row, 13334 rows remain.
    ASSERT_EQ(rows.size(), 1U + kRecords - (kRecords + 2) / 3);
    int shown = 0;
    for (int i = 0; i < kRecords; ++i) {
        if (i % 3 != 0) {
            ++shown;
            ASSERT_EQ(rows[shown],
                      std::make_pair(std::to_string(shown), "LINE " + std::to_string(i)));
        }
    }
}

// The load reads half a megabyte of whole records at a time, tells the bytes read after each
// block and stops where it is told to, with the rows of the blocks before.
TEST_F(LoadJournalTest, AStopAskedForKeepsTheRowsOfTheBlocksRead) {
    // Blocks hold whole records: 524288 / 45 gives 11650 records, which are 524250 bytes.
    constexpr std::int64_t kBlockRecords = (std::int64_t{1} << 19) / 45;
    constexpr std::int64_t kBlock = kBlockRecords * 45;
    std::vector<test::JournalLine> lines(3 * kBlockRecords, {"CASH SALE", 0x0001});
    state.filePath = folder.Write("ej_0001.rep", JournalOf(lines));
    struct Case {
        int stopAt;  // the progress call that says stop; 0 for none
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        std::size_t rows;  // with the title row
    };
    // Progress is told before the rows of its block are added. A stop at the first call leaves the
    // title alone, and a stop at the third leaves 1 + 2 * 11650 = 23301 rows, although the whole
    // file has been read.
    const Case cases[] = {
        {1, {{kBlock, 3 * kBlock}}, 1},
        {3,
         {{kBlock, 3 * kBlock}, {2 * kBlock, 3 * kBlock}, {3 * kBlock, 3 * kBlock}},
         1 + 2 * kBlockRecords},
        {0,
         {{kBlock, 3 * kBlock}, {2 * kBlock, 3 * kBlock}, {3 * kBlock, 3 * kBlock}},
         1 + 3 * kBlockRecords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        // Returning false asks for the stop, and the load still reports success. With stopAt 0 the
        // answer is always true, since the count is at least 1 by the time it is compared.
        EXPECT_TRUE(LoadJournal(state, {}, list, [&](std::int64_t done, std::int64_t total) {
            calls.emplace_back(done, total);
            return static_cast<int>(calls.size()) != c.stopAt;
        }));
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(list.Count(), c.rows);
        EXPECT_EQ(list.Text(c.rows - 1, 0), std::to_string(c.rows - 1));
    }
}

TEST(SetLineText, CopiesAtMostFortyBytesUpToANul) {
    JournalState state;
    SetLineText(state, std::string(45, 'L'));
    EXPECT_EQ(state.currentLine.Text(), std::string(40, 'L'));
    // The length of 5 takes the NUL and the letters behind it into the view; the copy has to stop
    // at the NUL by itself.
    SetLineText(state, std::string_view("AB\0CD", 5));
    EXPECT_EQ(state.currentLine.Text(), "AB");
    // An empty text must also clear the "AB" left from the call before.
    SetLineText(state, "");
    EXPECT_EQ(state.currentLine.Text(), "");
}

TEST(AppendJournalRow, TranslatesTheCurrentLineAndAppendsARow) {
    JournalState state;
    LineStore list(2);
    SetLineText(state,
                "\x14TOTAL \xAC"
                "5.00");
    ASSERT_TRUE(AppendJournalRow(state, list, 0));
    EXPECT_EQ(state.currentLine.Text(),
              " TOTAL \x80"
              "5.00");
    SetLineText(state, "CASH");
    ASSERT_TRUE(AppendJournalRow(state, list, 1));
    EXPECT_EQ(Rows(list), (RowList{{"0",
                                    " TOTAL \x80"
                                    "5.00"},
                                   {"1", "CASH"}}));
}

}  // namespace
}  // namespace ecr::journal
