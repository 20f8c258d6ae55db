// The data formats as a script reads them: ecrreport's csv and jsonl, read back by Python's csv
// and json modules, from register files that hold what a careless writer gets wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ToolOnSample.h"
#include "journal/JournalBytes.h"
#include "sample/Bytes.h"
#include "support/OutputReaders.h"
#include "support/PluRecords.h"

namespace ecr {
namespace {

class DataFormats : public test::ToolOnSample {
  protected:
    // The rows of the output of `argv`, as read_data_rows.py gives them: the column names, then
    // a line per row of the fields of `columns` (an empty csv field and a json null alike
    // empty).
    std::vector<std::string> ReadBack(const std::string& format, std::vector<std::string> argv,
                                      const std::vector<std::string>& columns) {
        const std::string output = File("rows." + format);
        argv.insert(argv.end(), {"--format", format, "-o", output});
        const test::ProgramResult run = Run(argv);
        EXPECT_EQ(run.status, 0) << run.errors;
        std::vector<std::string> reader = {
            "/usr/bin/python3", ECR_SOURCE_DIR "/tests/cli/read_data_rows.py", format, output};
        reader.insert(reader.end(), columns.begin(), columns.end());
        const test::ProgramResult read = test::RunProgram(reader);
        EXPECT_EQ(read.status, 0) << read.errors;
        std::vector<std::string> lines;
        std::istringstream in(read.output);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    void WriteFile(const std::string& name, const sample::Bytes& bytes) {
        sample::WriteFile(folder_.Path() / name, bytes);
    }
};

// Group 1 of the first period: a count of -1.50 and an amount of -12.34.
void PutNegativeFractionalGroup(const std::string& reportFile) {
    std::fstream report(reportFile, std::ios::in | std::ios::out | std::ios::binary);
    const sample::Bytes count = sample::PackedSigned(-150, 4);
    const sample::Bytes amount = sample::PackedSigned(-1234, 5);
    report.write(reinterpret_cast<const char*>(count.data()), 4);
    report.write(reinterpret_cast<const char*>(amount.data()), 5);
}

struct DataCase {
    const char* name;
    std::vector<std::string> argv;
    std::vector<std::string> columns;
    std::string header;
    std::vector<std::string> rows;  // the first rows
};

TEST_F(DataFormats, ScriptsReadBackEveryReportsFields) {
    // A journal line with a line feed, a double quote and commas; one marked wide (0x14) with
    // the register's euro sign (0xAC).
    WriteFile("ej_0001.rep", test::JournalOf({{"SAY \"HI\", A,B\nNEXT", 0x41},
                                              {"\x14TOTAL \xAC 5.00", 0x02},
                                              {"NO TYPE", 0x4000},
                                              {"CLERK", 0x2000}}));
    // Descriptors with letters of Windows-1252; negative and fractional counts; a zero count,
    // which the workbook leaves out.
    sample::Bytes stock;
    for (const auto& [plu, descriptor, count] :
         {std::tuple<std::uint64_t, const char*, std::int64_t>{1, "CAF\xC9 CR\xC8ME", -1234},
          {123456789012345678, "GR\xDCN \x80", 5},
          {7, "ZERO", 0},
          {8, "HALF", 50}}) {
        test::AppendField(stock, test::PluCodeOf(plu));
        sample::AppendText(stock, descriptor, 20);
        test::AppendField(stock, sample::PackedSigned(count, 4));
    }
    WriteFile("STOCK001.REP", stock);
    PutNegativeFractionalGroup(File("GR_TM001.REP"));

    const DataCase cases[] = {
        {"tapescope",
         {"tapescope"},
         {"row_number", "text", "types", "wide"},
         "folder,file,row_number,text,types,wide",
         {"1|SAY \"HI\", A,B\\nNEXT|0 6|false", "2| TOTAL \xE2\x82\xAC 5.00|1|true",
          "3|CLERK|13|false"}},
        {"shelfcount",
         {"shelfcount", "--has-descriptor", "1"},
         {"file", "report_datetime", "report_kind", "report_counter", "plu_code", "descriptor",
          "count"},
         "folder,file,report_datetime,report_kind,report_counter,plu_code,descriptor,count",
         {"STOCK001.REP|2010-03-05T14:30|X1|42|000000000000000001|CAF\xC3\x89 CR\xC3\x88ME|-12.34",
          "STOCK001.REP|2010-03-05T14:30|X1|42|123456789012345678|GR\xC3\x9CN \xE2\x82\xAC|0.05",
          "STOCK001.REP|2010-03-05T14:30|X1|42|000000000000000008|HALF|0.50"}},
        {"hourgrid",
         {"hourgrid"},
         {"row_kind", "period_start", "period_end", "period_in_use", "period_shown", "group_number",
          "group_name", "count", "amount"},
         "folder,file,report_datetime,report_kind,report_counter,row_kind,period_start,"
         "period_end,period_in_use,period_shown,group_number,group_name,count,amount,average",
         {"period|05:00|05:59|false|false|||0|0.00",
          "group|05:00|05:59|false|false|1|BREAD|-1.50|-12.34"}},
        {"keytrail",
         {"keytrail"},
         {"row_number", "kind", "text", "key_code", "date_time", "mode"},
         "folder,file,row_number,kind,text,key_code,clerk,operand,date_time,mode",
         {"1|date_time|05/03/2010 08:55|9986|2010-03-05T08:55|",
          "2|mode_change|REG MODE|9990||REG"}},
    };
    for (const char* format : {"csv", "jsonl"}) {
        for (const DataCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + format);
            const std::vector<std::string> lines = ReadBack(format, c.argv, c.columns);
            ASSERT_GT(lines.size(), c.rows.size());
            EXPECT_EQ(lines[0], c.header);
            for (std::size_t i = 0; i < c.rows.size(); ++i) {
                std::string expected = c.rows[i];
                EXPECT_EQ(lines[i + 1].substr(0, expected.size()), expected) << "row " << i + 1;
            }
        }
    }
}

// The bytes a reader of its own meets: RFC 4180 quoting and CR LF, JSON numbers and nulls.
TEST_F(DataFormats, FieldsAreWrittenAsTheFormatsSay) {
    WriteFile("ej_0001.rep", test::JournalOf({{"SAY \"HI\", A,B\nNEXT", 0x01}}));
    PutNegativeFractionalGroup(File("GR_TM001.REP"));
    struct Case {
        const char* program;
        const char* format;
        std::vector<std::string> holds;
    };
    const Case cases[] = {
        {"tapescope",
         "csv",
         {"folder,file,row_number,text,types,wide\r\n",
          ",ej_0001.rep,1,\"SAY \"\"HI\"\", A,B\nNEXT\",0,false\r\n"}},
        {"tapescope", "jsonl", {"\"text\":\"SAY \\\"HI\\\", A,B\\nNEXT\",\"types\":[0]"}},
        {"hourgrid",
         "jsonl",
         {"\"group_number\":null,\"group_name\":\"\",\"count\":0,\"amount\":0.00",
          "\"group_number\":1,\"group_name\":\"BREAD\",\"count\":-1.50,\"amount\":-12.34,"
          "\"average\":null}\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.format);
        const test::ProgramResult run = Run({c.program, "--format", c.format});
        ASSERT_EQ(run.status, 0) << run.errors;
        for (const std::string& bytes : c.holds) {
            EXPECT_NE(run.output.find(bytes), std::string::npos) << bytes;
        }
    }
}

// Folder and file names go out as the system holds them: UTF-8 letters beyond Windows-1252 kept,
// a byte that is not UTF-8 as U+FFFD, so that every reader takes the line.
TEST_F(DataFormats, NamesOfFoldersAndFilesKeepTheirLetters) {
    struct Case {
        const char* folder;
        const char* journal;
        const char* shown;  // the folder's last name and the file, as jsonl holds them
    };
    const Case cases[] = {
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "ej_\xC5\x82.rep",
         "\xC5\x81\xC3\xB3\x64\xC5\xBA\",\"file\":\"ej_\xC5\x82.rep\""},
        {"shop\xFF", "ej_\xE9.rep", "shop\xEF\xBF\xBD\",\"file\":\"ej_\xEF\xBF\xBD.rep\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::filesystem::path folder = folder_.Path() / c.folder;
        std::filesystem::create_directory(folder);
        sample::WriteFile(folder / c.journal, test::JournalOf({{"LINE", 0x01}}));
        const test::ProgramResult run = test::RunProgram(
            {ECRREPORT, "tapescope", "--format", "jsonl", "--journal", c.journal, folder.string()});
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.output.find(std::string("/") + c.shown), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace ecr
