// Every register file of every program spoiled in each way it can be: missing, empty, cut in
// the middle of a record, a thousand times its size, unreadable, a folder in its place. The
// report must then be what the register's rules make of it: Hourgrid's "FILE OPEN ERROR : %s"
// with the lines made so far, the other programs' silent fallbacks, and ecrreport's exit
// status; it never changes the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "FaultFolder.h"
#include "ProgramReport.h"

namespace ecr {
namespace {

using test::Fault;
using test::FaultFolder;
using Rows = std::vector<std::string>;

// How a program reads the file, which decides what a cut and a larger file make of the report.
enum class Reading {
    // Records by index into buffers cleared before each read: a cut reads as zeros after it;
    // records past those the program asks for are never read.
    ByIndex,
    // Every record in turn, each shown: a cut drops the last, partial record; a thousand copies
    // show the report's rows a thousand times.
    EveryRecord,
    // Records searched or indexed for a name: a cut drops the partial record; copies are never
    // reached, the first record of a code being found.
    Lookup,
    // "1000.dat", a text (cut lines have their own tests).
    Text,
};

// The intact folder's report, and reports of the intact folder changed otherwise.
class Reference {
  public:
    explicit Reference(Program program) : program_(program) {}

    const Rows& Intact() {
        if (intact_.empty()) {
            intact_ = With([](const FaultFolder&) {});
        }
        return intact_;
    }
    Rows With(const std::function<void(const FaultFolder&)>& edit) const {
        const FaultFolder folder;
        edit(folder);
        return test::MakeWindowReport(program_, folder.Path()).rows;
    }
    Rows First(std::size_t count) {
        const Rows& rows = Intact();
        return Rows(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count));
    }

  private:
    Program program_;
    Rows intact_;
};

struct FileCase;
using Check = void (*)(Reference& reference, const FileCase& file, const Rows& rows);

struct Expectation {
    int status;    // of ecrreport
    bool message;  // "FILE OPEN ERROR : <file>" (Hourgrid)
    Check check;
};

struct FileCase {
    Program program;
    const char* file;
    int recordSize;
    Reading reading;
    std::size_t leadingRows;  // EveryRecord: the rows before the records' rows
    Expectation unavailable;  // missing, unreadable, a folder
    Expectation empty;
};

// --- What the report holds -------------------------------------------------------------------

template <std::size_t kCount>
void FirstRowsOnly(Reference& reference, const FileCase&, const Rows& rows) {
    EXPECT_EQ(rows, reference.First(kCount));
}

void NoRows(Reference&, const FileCase&, const Rows& rows) {
    EXPECT_TRUE(rows.empty());
}

// The date, title and counter lines are left out.
void WithoutHeaderLines(Reference& reference, const FileCase&, const Rows& rows) {
    const Rows& intact = reference.Intact();
    EXPECT_EQ(rows, Rows(intact.begin() + 3, intact.end()));
}

// A header of zero bytes: the date line of zeros and a counter line that ends at once, at the
// kind letter's NUL.
void ZeroHeaderLines(Reference& reference, const FileCase&, const Rows& rows) {
    Rows expected = reference.Intact();
    expected[0] = "DATE        00/00/0000      TIME   00:00";
    expected[2] = "";
    EXPECT_EQ(rows, expected);
}

// The header lines, then the TOTAL block of a report without a period.
void HeaderAndZeroTotal(Reference& reference, const FileCase&, const Rows& rows) {
    Rows expected = reference.First(5);
    expected.push_back("TOTAL" + std::string(13, ' ') + "0" + std::string(9, ' ') + "0.00" +
                       std::string(8, ' '));
    expected.push_back(std::string(40, ' '));
    expected.push_back("");
    expected.push_back(std::string(40, '_'));
    EXPECT_EQ(rows, expected);
}

// Group lines (those between a descriptor heading and the blank line of the block end) with
// blanks where the group's name stands, columns 3-14.
void GroupNamesBlank(Reference& reference, const FileCase&, const Rows& rows) {
    Rows expected = reference.Intact();
    bool inGroups = false;
    for (std::string& line : expected) {
        if (line.rfind("  DESCRIPTOR", 0) == 0) {
            inGroups = true;
        } else if (line == std::string(40, ' ')) {
            inGroups = false;
        } else if (inGroups) {
            line.replace(2, 12, 12, ' ');
        }
    }
    EXPECT_EQ(rows, expected);
}

// Stock lines (after the three header lines, the heading and the rule) with a blank descriptor
// column, columns 20-39.
void DescriptorsBlank(Reference& reference, const FileCase&, const Rows& rows) {
    Rows expected = reference.Intact();
    for (std::size_t row = 5; row < expected.size(); ++row) {
        expected[row].replace(19, 20, 20, ' ');
    }
    EXPECT_EQ(rows, expected);
}

void AsEmpty(Reference& reference, const FileCase& file, const Rows& rows) {
    EXPECT_EQ(rows, reference.With([&](const FaultFolder& f) { f.Write(file.file, {}); }));
}

// The option file's first byte with bit 3: stock records with descriptors.
void AsWithDescriptors(Reference& reference, const FileCase&, const Rows& rows) {
    EXPECT_EQ(rows, reference.With([](const FaultFolder& f) { f.Write("SMODE_OPT.PGM", {0x08}); }));
}

void AsWithoutProgramFiles(Reference& reference, const FileCase&, const Rows& rows) {
    EXPECT_EQ(rows, reference.With([](const FaultFolder& f) {
        for (const char* name : {"funckey.pgm", "nlu.pgm", "RKBDNLU.pgm", "plu.pgm"}) {
            f.Remove(name);
        }
    }));
}

// Rows as the intact ones, but for key names found in the program file, which give way to the
// fallback text: at least one of them, and only those.
void ExpectKeyNamesFallBack(Reference& reference, const Rows& rows,
                            const std::vector<std::string>& namePrefixes,
                            const std::regex& fallback) {
    const Rows& intact = reference.Intact();
    ASSERT_EQ(rows.size(), intact.size());
    int changed = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] == intact[row]) {
            continue;
        }
        ++changed;
        const std::string before = intact[row].substr(intact[row].find('\t') + 1);
        const std::string after = rows[row].substr(rows[row].find('\t') + 1);
        EXPECT_TRUE(std::any_of(namePrefixes.begin(), namePrefixes.end(),
                                [&](const std::string& p) { return before.rfind(p, 0) == 0; }))
            << before;
        EXPECT_TRUE(std::regex_match(after, fallback)) << after;
    }
    EXPECT_GT(changed, 0);
}

void FunctionKeysFallBack(Reference& reference, const FileCase&, const Rows& rows) {
    ExpectKeyNamesFallBack(reference, rows, {"[F] ", "[K] "},
                           std::regex(R"(\[F\] KEY CODE \d+|\[K\] KEY LINK -?\d+)"));
}

void NluKeysFallBack(Reference& reference, const FileCase&, const Rows& rows) {
    ExpectKeyNamesFallBack(reference, rows, {"[P] "}, std::regex(R"(\[P\] NLU\d+)"));
}

void PluNamesFallBack(Reference& reference, const FileCase&, const Rows& rows) {
    ExpectKeyNamesFallBack(reference, rows, {"[P] "}, std::regex(R"(\[P\] PLU[0-9a-f]{18})"));
}

// --- The files ---------------------------------------------------------------------------------

constexpr Expectation kHourgridStops5{1, true, FirstRowsOnly<5>};

const FileCase kFiles[] = {
    {Program::Hourgrid,
     "file_tab.pgm",
     12,
     Reading::ByIndex,
     0,
     kHourgridStops5,
     {0, false, HeaderAndZeroTotal}},
    {Program::Hourgrid,
     "time_per.pgm",
     8,
     Reading::ByIndex,
     0,
     kHourgridStops5,
     {0, false, HeaderAndZeroTotal}},
    // The first period line and the descriptor heading come before the first group's read.
    {Program::Hourgrid,
     "group.pgm",
     24,
     Reading::ByIndex,
     0,
     {1, true, FirstRowsOnly<7>},
     {0, false, GroupNamesBlank}},
    {Program::Hourgrid,
     "GR_TM001.REP",
     900,
     Reading::ByIndex,
     0,
     kHourgridStops5,
     {0, false, HeaderAndZeroTotal}},
    {Program::Hourgrid,
     "GR_TM001.inf",
     100,
     Reading::ByIndex,
     0,
     {0, false, WithoutHeaderLines},
     {0, false, ZeroHeaderLines}},
    {Program::Shelfcount,
     "STOCK001.REP",
     13,
     Reading::EveryRecord,
     5,
     {1, false, FirstRowsOnly<5>},
     {0, false, FirstRowsOnly<5>}},
    {Program::Shelfcount,
     "STOCK001.inf",
     100,
     Reading::ByIndex,
     0,
     {0, false, WithoutHeaderLines},
     {0, false, ZeroHeaderLines}},
    // The tool is given it with --descriptor-file, so cannot leave it unread in silence.
    {Program::Shelfcount,
     "plu.pgm",
     48,
     Reading::Lookup,
     0,
     {1, false, AsEmpty},
     {0, false, DescriptorsBlank}},
    {Program::Shelfcount,
     "1000.dat",
     1,
     Reading::Text,
     0,
     {0, false, AsEmpty},
     {0, false, DescriptorsBlank}},
    {Program::Shelfcount,
     "SMODE_OPT.PGM",
     1,
     Reading::ByIndex,
     0,
     {0, false, AsEmpty},
     {0, false, AsWithDescriptors}},
    {Program::Tapescope,
     "ej_0001.rep",
     45,
     Reading::EveryRecord,
     1,
     {1, false, NoRows},
     {0, false, FirstRowsOnly<1>}},
    {Program::Keytrail,
     "keytrail.pgm",
     2,
     Reading::EveryRecord,
     0,
     {1, false, NoRows},
     {0, false, NoRows}},
    {Program::Keytrail,
     "funckey.pgm",
     24,
     Reading::Lookup,
     0,
     {0, false, AsEmpty},
     {0, false, FunctionKeysFallBack}},
    {Program::Keytrail,
     "nlu.pgm",
     16,
     Reading::Lookup,
     0,
     {0, false, AsEmpty},
     {0, false, NluKeysFallBack}},
    {Program::Keytrail,
     "RKBDNLU.pgm",
     16,
     Reading::Lookup,
     0,
     {0, false, AsEmpty},
     {0, false, NluKeysFallBack}},
    {Program::Keytrail,
     "plu.pgm",
     48,
     Reading::Lookup,
     0,
     {0, false, AsEmpty},
     {0, false, PluNamesFallBack}},
    {Program::Keytrail,
     "1000.dat",
     1,
     Reading::Text,
     0,
     {0, false, AsEmpty},
     {0, false, AsWithoutProgramFiles}},
};

// --- A cut and a larger file -------------------------------------------------------------------

void AsCut(Reference& reference, const FileCase& file, const Rows& rows) {
    const FaultFolder intact;
    const std::size_t cut = intact.MidRecordCut(file.file, file.recordSize);
    EXPECT_EQ(rows, reference.With([&](const FaultFolder& f) {
        sample::Bytes bytes = f.Read(file.file);
        if (file.reading == Reading::ByIndex) {
            std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(cut), bytes.end(), 0);
        } else {
            bytes.resize(cut - cut % static_cast<std::size_t>(file.recordSize));
        }
        f.Write(file.file, bytes);
    }));
}

void AsLarger(Reference& reference, const FileCase& file, const Rows& rows) {
    const Rows& intact = reference.Intact();
    if (file.reading != Reading::EveryRecord) {
        EXPECT_EQ(rows, intact);
        return;
    }
    const bool numbered = file.program == Program::Tapescope || file.program == Program::Keytrail;
    Rows expected(intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(file.leadingRows));
    std::size_t number = numbered && file.leadingRows == 0 ? 1 : file.leadingRows;
    for (int copy = 0; copy < 1000; ++copy) {
        for (std::size_t row = file.leadingRows; row < intact.size(); ++row) {
            expected.push_back(numbered ? std::to_string(number++) +
                                              intact[row].substr(intact[row].find('\t'))
                                        : intact[row]);
        }
    }
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_TRUE(rows == expected);
}

// --- The test ----------------------------------------------------------------------------------

struct FaultCase {
    const FileCase* file;
    Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.file->file << " " << test::FaultName(c.fault);
}

class RegisterFileFault : public ::testing::TestWithParam<FaultCase> {};

Expectation ExpectationFor(const FaultCase& c) {
    switch (c.fault) {
        case Fault::Missing:
        case Fault::Unreadable:
        case Fault::Folder:
            return c.file->unavailable;
        case Fault::Empty:
            return c.file->empty;
        case Fault::TruncatedMidRecord:
            return {0, false, AsCut};
        case Fault::ThousandTimesLarger:
            break;
    }
    return {0, false, AsLarger};
}

TEST_P(RegisterFileFault, GivesTheMessageOrTheFallbackAndChangesNothing) {
    const FaultCase& c = GetParam();
    if (c.fault == Fault::Unreadable && !test::CanDenyReading()) {
        GTEST_SKIP() << "every file can be read as root";
    }
    const FaultFolder folder;
    folder.Apply(c.file->file, c.fault, c.file->recordSize);
    const auto before = test::Snapshot(folder.Path());

    const test::ProgramReport report = test::MakeProgramReport(c.file->program, folder.Path());

    const Expectation expected = ExpectationFor(c);
    Reference reference(c.file->program);
    expected.check(reference, *c.file, report.window.rows);
    const std::string message = std::string("FILE OPEN ERROR : ") + c.file->file;
    EXPECT_EQ(report.window.messages,
              expected.message ? std::vector<std::string>{message} : std::vector<std::string>{});
    EXPECT_EQ(report.tool.status, expected.status) << report.tool.errors;
    EXPECT_TRUE(report.tool.output == report.window.linesOutput);
    if (expected.message) {
        EXPECT_NE(report.tool.errors.find(message), std::string::npos) << report.tool.errors;
    }
    EXPECT_TRUE(test::Snapshot(folder.Path()) == before);
}

std::vector<FaultCase> AllCases() {
    std::vector<FaultCase> cases;
    for (const FileCase& file : kFiles) {
        for (const Fault fault : {Fault::Missing, Fault::Empty, Fault::TruncatedMidRecord,
                                  Fault::ThousandTimesLarger, Fault::Unreadable, Fault::Folder}) {
            if (!(file.reading == Reading::Text && fault == Fault::TruncatedMidRecord)) {
                cases.push_back({&file, fault});
            }
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = std::string(test::ToolProgramName(info.param.file->program)) + "_" +
                       info.param.file->file + "_" + std::string(test::FaultName(info.param.fault));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, RegisterFileFault, ::testing::ValuesIn(AllCases()), CaseName);

// Without "keytrail.pgm" the key trail is read from "keytrail_.rep".
TEST(KeyTrailFault, ASpoiledTrailGivesWayToTheOtherName) {
    Reference reference(Program::Keytrail);
    for (const Fault fault : {Fault::Missing, Fault::Unreadable, Fault::Folder}) {
        if (fault == Fault::Unreadable && !test::CanDenyReading()) {
            continue;
        }
        const FaultFolder folder;
        folder.Write("keytrail_.rep", folder.Read("keytrail.pgm"));
        folder.Apply("keytrail.pgm", fault, 2);
        const test::ProgramReport report =
            test::MakeProgramReport(Program::Keytrail, folder.Path());
        EXPECT_EQ(report.window.rows, reference.Intact()) << test::FaultName(fault);
        EXPECT_EQ(report.tool.status, 0) << test::FaultName(fault);
    }
}

}  // namespace
}  // namespace ecr
