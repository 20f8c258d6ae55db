#include "output/CsvRows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace ecr {
namespace {

using namespace std::string_literals;

// One field of one column type, written as a record of its own.
std::string OneFieldRecord(FieldType type, std::string_view field) {
    const std::array<DataColumn, 1> columns = {{{"value", type}}};
    const std::array<std::string_view, 1> fields = {field};
    std::string out;
    AppendCsvRecord(out, columns, fields);
    return out;
}

TEST(CsvRows, EachFieldIsQuotedOnlyWhereItMustBe) {
    struct Case {
        const char* name;
        FieldType type;
        std::string field;
        std::string record;
    };
    const Case cases[] = {
        {"plain", FieldType::Text, "CASH SALE", "CASH SALE\r\n"},
        {"empty", FieldType::Text, "", "\r\n"},
        {"blanks kept", FieldType::Text, "  A  ", "  A  \r\n"},
        {"comma", FieldType::Text, "1,50", "\"1,50\"\r\n"},
        {"quote doubled", FieldType::Text, "SAY \"HI\"", "\"SAY \"\"HI\"\"\"\r\n"},
        {"quote alone", FieldType::Text, "\"", "\"\"\"\"\r\n"},
        {"CR inside", FieldType::Text, "A\rB", "\"A\rB\"\r\n"},
        {"LF inside", FieldType::Text, "A\nB", "\"A\nB\"\r\n"},
        {"CR LF inside", FieldType::Text, "A\r\nB", "\"A\r\nB\"\r\n"},
        {"comma quote and LF", FieldType::Text, "\",\n", "\"\"\",\n\"\r\n"},
        // A formula start is the register's text as it is, not altered.
        {"formula start", FieldType::Text, "=SUM(A1)", "=SUM(A1)\r\n"},
        {"at sign", FieldType::Text, "@NOTE", "@NOTE\r\n"},
        // Windows-1252 to UTF-8; its curly quotes are no CSV quotes.
        {"AE", FieldType::Text, "\xC6RE", "\xC3\x86RE\r\n"},
        {"euro", FieldType::Text, "\x80", "\xE2\x82\xAC\r\n"},
        {"curly quotes", FieldType::Text, "\x93X\x94", "\xE2\x80\x9CX\xE2\x80\x9D\r\n"},
        {"undefined byte", FieldType::Text, "\x81", "\xC2\x81\r\n"},
        {"NUL kept", FieldType::Text, "A\0B"s, "A\0B\r\n"s},
        // A name is UTF-8 already; what is not well formed becomes U+FFFD.
        {"name", FieldType::Name, "n\xC3\xB8gle.rep", "n\xC3\xB8gle.rep\r\n"},
        {"name with comma", FieldType::Name, "a,b.rep", "\"a,b.rep\"\r\n"},
        {"name with a stray byte", FieldType::Name, "\xFF.rep", "\xEF\xBF\xBD.rep\r\n"},
        {"name in Windows-1252", FieldType::Name, "\xC6.rep", "\xEF\xBF\xBD.rep\r\n"},
        {"number", FieldType::Number, "-12.50", "-12.50\r\n"},
        {"number list", FieldType::NumberList, "0 1 6", "0 1 6\r\n"},
        {"flag true", FieldType::Flag, "1", "true\r\n"},
        {"flag false", FieldType::Flag, "0", "false\r\n"},
        {"flag missing", FieldType::Flag, "", "\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OneFieldRecord(c.type, c.field), c.record) << c.name;
    }
}

TEST(CsvRows, HeaderAndRecordsSeparateFieldsByCommasAndEndWithCrLf) {
    const std::array<DataColumn, 4> columns = {{{"file", FieldType::Name},
                                                {"text", FieldType::Text},
                                                {"amount", FieldType::Number},
                                                {"void", FieldType::Flag}}};
    std::string out;
    AppendCsvHeader(out, columns);
    const std::array<std::string_view, 4> first = {"ej_0001.rep", "LONG TEXT, QUOTED", "5.00", "0"};
    AppendCsvRecord(out, columns, first);
    // A shorter text after a longer one: nothing of the one before is left in it.
    const std::array<std::string_view, 4> second = {"ej_0001.rep", "NO", "", "1"};
    AppendCsvRecord(out, columns, second);
    EXPECT_EQ(out,
              "file,text,amount,void\r\n"
              "ej_0001.rep,\"LONG TEXT, QUOTED\",5.00,false\r\n"
              "ej_0001.rep,NO,,true\r\n");
}

TEST(CsvRows, AColumnNameThatNeedsQuotesIsQuoted) {
    const std::array<DataColumn, 2> columns = {
        {{"a,b", FieldType::Text}, {"say \"x\"", FieldType::Text}}};
    std::string out;
    AppendCsvHeader(out, columns);
    EXPECT_EQ(out, "\"a,b\",\"say \"\"x\"\"\"\r\n");
}

}  // namespace
}  // namespace ecr
