// `ecrreport PROGRAM --schema` describes the program's csv and jsonl: every report's rows of the
// sample folder, read with Python's csv and json modules by the schema's types
// (read_by_schema.py), give the same values in both formats, each of the type the schema names.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ToolOnSample.h"

namespace ecr {
namespace {

class TableSchema : public test::ToolOnSample {
  protected:
    // The rows of `program`'s output in `format`, read by the program's schema: a Python
    // literal of the typed values a line.
    std::vector<std::string> ReadBySchema(const std::string& program, const std::string& format) {
        const test::ProgramResult schema = Run({program, "--schema"});
        EXPECT_EQ(schema.status, 0) << schema.errors;
        home_.Write(program + ".schema.json", schema.output);
        const std::string output = home_.File(program + "." + format);
        const test::ProgramResult run = Run({program, "-o", output});
        EXPECT_EQ(run.status, 0) << run.errors;
        const test::ProgramResult read =
            test::RunProgram({"/usr/bin/python3", ECR_SOURCE_DIR "/tests/cli/read_by_schema.py",
                              home_.File(program + ".schema.json"), format, output});
        EXPECT_EQ(read.status, 0) << read.errors;
        EXPECT_EQ(read.errors, "");
        std::vector<std::string> rows;
        std::istringstream lines(read.output);
        for (std::string line; std::getline(lines, line);) {
            rows.push_back(line);
        }
        return rows;
    }

    test::TempFolder home_;
};

TEST_F(TableSchema, EveryReportsRowsReadBackAlikeInCsvAndJsonl) {
    for (const char* program : {"hourgrid", "shelfcount", "tapescope", "keytrail"}) {
        SCOPED_TRACE(program);
        const std::vector<std::string> csv = ReadBySchema(program, "csv");
        EXPECT_GT(csv.size(), 10u);
        EXPECT_EQ(csv, ReadBySchema(program, "jsonl"));
    }
}

// Each column comes out as its type: the PLU code a string with its zeros, counts and amounts
// exact decimals, flags booleans on every row, the transaction types a list of integers.
TEST_F(TableSchema, EachColumnComesOutAsItsType) {
    const std::string folder = "'" + Folder() + "', ";
    struct Case {
        const char* program;
        std::string row;  // the start of a row the output holds
    };
    const Case cases[] = {
        {"shelfcount", folder + "'STOCK001.REP', '2010-03-05T14:30', 'X1', 42, "
                                "'000000000000000001', 'COLA 0.33L', Decimal('348.00')]"},
        // The register leaves the day's last period undefined (99:99), and the total row is no
        // period.
        {"hourgrid", folder + "'GR_TM001.REP', '2025-11-21T23:04', 'Z1', 42, 'period', None, "
                              "None, True, False, None, None, Decimal('3'), Decimal('60.40'), "
                              "Decimal('20.13')]"},
        {"hourgrid", folder + "'GR_TM001.REP', '2025-11-21T23:04', 'Z1', 42, 'total', None, "
                              "None, False, False, None, None, Decimal('362'), "
                              "Decimal('8127.84'), Decimal('22.45')]"},
        {"tapescope", folder + "'ej_0001.rep', 1, '"},
        {"keytrail", folder + "'keytrail.pgm', 1, '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const std::vector<std::string> rows = ReadBySchema(c.program, "jsonl");
        const bool held = std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.rfind("[" + c.row, 0) == 0;
        });
        EXPECT_TRUE(held) << c.row;
    }
    // A list of integers, from a csv field of blank-separated numbers; a boolean.
    const std::vector<std::string> journal = ReadBySchema("tapescope", "csv");
    ASSERT_GT(journal.size(), 9u);
    EXPECT_EQ(journal[8], "[" + folder +
                              "'ej_0001.rep', 9, '#000001 CLERK 03      01-03-2010 08:06', "
                              "[0, 6], False]");
}

}  // namespace
}  // namespace ecr
