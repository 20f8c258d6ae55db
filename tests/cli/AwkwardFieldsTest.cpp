// Awkward bytes in the fields of csv, jsonl and lines, at every place in a text: the plain bytes
// around them are copied sixteen and eight at a time, the awkward one on its own, and the
// bytes come out the same wherever the blocks fall. And the names leading every row, written
// once while they stay the same, follow each change.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "cli/RowFormat.h"
#include "output/CsvRows.h"
#include "output/JsonLinesRows.h"
#include "output/VisibleText.h"

namespace ecr {
namespace {

using namespace std::string_literals;

struct Awkward {
    std::string byte;     // in Windows-1252
    std::string csv;      // the byte in a csv field
    bool quoted;          // whether it puts its csv field in quotes
    std::string json;     // in a JSON string
    std::string visible;  // in "lines"
};

const Awkward kAwkward[] = {
    {"\"", "\"\"", true, "\\\"", "\""},
    {",", ",", true, ",", ","},
    {"\r", "\r", true, "\\r", "\xE2\x90\x8D"},
    {"\n", "\n", true, "\\n", "\xE2\x90\x8A"},
    {"\\", "\\", false, "\\\\", "\\"},
    {"\t", "\t", false, "\\t", "\xE2\x90\x89"},
    {"\0"s, "\0"s, false, "\\u0000", "\xE2\x90\x80"},
    {"\x1F", "\x1F", false, "\\u001f", "\xE2\x90\x9F"},
    {"\x7F", "\x7F", false, "\x7F", "\xE2\x90\xA1"},
    {" ", " ", false, " ", " "},
    {"~", "~", false, "~", "~"},
    {"\x80", "\xE2\x82\xAC", false, "\xE2\x82\xAC", "\xE2\x82\xAC"},  // the euro sign
    {"\x81", "\xC2\x81", false, "\xC2\x81", "\xEF\xBF\xBD"},          // undefined
    {"\x9F", "\xC5\xB8", false, "\xC5\xB8", "\xC5\xB8"},
    {"\xA0", "\xC2\xA0", false, "\xC2\xA0", "\xC2\xA0"},
    {"\xFF", "\xC3\xBF", false, "\xC3\xBF", "\xC3\xBF"},
};

constexpr std::array<DataColumn, 1> kTextColumn = {{{"text", FieldType::Text}}};

std::string Csv(std::string_view text) {
    std::string out;
    const std::array<std::string_view, 1> fields = {text};
    AppendCsvRecord(out, kTextColumn, fields);
    return out;
}

std::string Json(std::string_view text) {
    std::string out;
    const std::array<std::string_view, 1> fields = {text};
    AppendJsonLine(out, kTextColumn, fields);
    return out;
}

std::string Lines(std::string_view text) {
    std::string out;
    const std::array<std::string_view, 1> cells = {text};
    cli::AppendLinesRow(out, cells);
    return out;
}

TEST(AwkwardFields, EachByteIsWrittenTheSameAtEveryPlaceInATextOfEveryLength) {
    for (const Awkward& a : kAwkward) {
        for (std::size_t before = 0; before <= 34; ++before) {
            for (const std::size_t after : {0, 1, 7, 8, 9, 15, 16, 17}) {
                const std::string head(before, 'A');
                const std::string tail(after, 'z');
                const std::string text = head + a.byte + tail;
                const std::string csv = head + a.csv + tail;
                const std::string where =
                    "byte " + std::to_string(static_cast<unsigned char>(a.byte[0])) + " after " +
                    std::to_string(before) + " before " + std::to_string(after);
                EXPECT_EQ(Csv(text), (a.quoted ? "\"" + csv + "\"" : csv) + "\r\n") << where;
                EXPECT_EQ(Json(text), "{\"text\":\"" + head + a.json + tail + "\"}\n") << where;
                EXPECT_EQ(Lines(text), head + a.visible + tail + "\n") << where;
            }
        }
    }
}

TEST(AwkwardFields, ManyAwkwardBytesInARowAreEachWritten) {
    std::string text;
    std::string csv;
    std::string json;
    std::string visible;
    for (int round = 0; round < 3; ++round) {
        for (const Awkward& a : kAwkward) {
            text += a.byte;
            csv += a.csv;
            json += a.json;
            visible += a.visible;
        }
    }
    EXPECT_EQ(Csv(text), "\"" + csv + "\"\r\n");
    EXPECT_EQ(Json(text), "{\"text\":\"" + json + "\"}\n");
    EXPECT_EQ(Lines(text), visible + "\n");
}

// A number is copied as it is checked: what JSON does not read as one becomes a string whole,
// however far the check went.
TEST(AwkwardFields, ANumberJsonDoesNotReadIsAString) {
    const std::array<DataColumn, 2> columns = {
        {{"n", FieldType::Number}, {"list", FieldType::NumberList}}};
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0.07", "-0.07"},
        {"12.50", "12.50"},
        {"1234567", "1234567"},
        {"007", "\"007\""},
        {"-", "\"-\""},
        {"1.", "\"1.\""},
        {".5", "\".5\""},
        {"1.2.3", "\"1.2.3\""},
        {"12a", "\"12a\""},
        {"1e5", "\"1e5\""},
        {"-01", "\"-01\""},
        {"1\"", "\"1\\\"\""},
        {"9\x01", "\"9\\u0001\""},
    };
    for (const auto& [number, json] : cases) {
        const std::string list = std::string(number) + " 3 " + number;
        const std::array<std::string_view, 2> fields = {number, list};
        std::string out;
        AppendJsonLine(out, columns, fields);
        EXPECT_EQ(out, "{\"n\":" + std::string(json) + ",\"list\":[" + json + ",3," + json + "]}\n")
            << number;
    }
}

// A csv number is copied as it is checked, too: a byte that needs quotes, however late, puts
// the whole field in them.
TEST(AwkwardFields, ACsvNumberWithAByteThatNeedsQuotesIsQuoted) {
    const std::array<DataColumn, 2> columns = {
        {{"n", FieldType::Number}, {"list", FieldType::NumberList}}};
    const std::pair<const char*, const char*> cases[] = {
        {"-12.50", "-12.50"}, {"0 1 6", "0 1 6"},
        {"1,5", "\"1,5\""},   {"12345678,", "\"12345678,\""},
        {"1\"", "\"1\"\"\""}, {"7\r\n", "\"7\r\n\""},
        {"1e5", "1e5"},       {"\x80", "\x80"},
    };
    for (const auto& [number, csv] : cases) {
        const std::array<std::string_view, 2> fields = {number, number};
        std::string out;
        AppendCsvRecord(out, columns, fields);
        EXPECT_EQ(out, std::string(csv) + "," + csv + "\r\n") << number;
    }
}

constexpr std::array<DataColumn, 4> kNamedColumns = {{{"folder", FieldType::Name},
                                                      {"file", FieldType::Name},
                                                      {"row", FieldType::Number},
                                                      {"copy", FieldType::Name}}};

TEST(AwkwardFields, LeadingNamesFollowEveryChangeFromRowToRow) {
    struct Row {
        std::array<std::string_view, 4> fields;
        const char* csv;
        const char* json;
    };
    const Row rows[] = {
        {{"shop", "ej_0001.rep", "1", "a"},
         "shop,ej_0001.rep,1,a\r\n",
         R"({"folder":"shop","file":"ej_0001.rep","row":1,"copy":"a"})"
         "\n"},
        {{"shop", "ej_0001.rep", "2", "b"},
         "shop,ej_0001.rep,2,b\r\n",
         R"({"folder":"shop","file":"ej_0001.rep","row":2,"copy":"b"})"
         "\n"},
        // The file changes, then the folder, to one with a comma and a stray byte.
        {{"shop", "ej_0002.rep", "3", ""},
         "shop,ej_0002.rep,3,\r\n",
         R"({"folder":"shop","file":"ej_0002.rep","row":3,"copy":""})"
         "\n"},
        {{"a,\xFF\"", "ej_0002.rep", "4", "\xFF"},
         "\"a,\xEF\xBF\xBD\"\"\",ej_0002.rep,4,\xEF\xBF\xBD\r\n",
         "{\"folder\":\"a,\xEF\xBF\xBD\\\"\",\"file\":\"ej_0002.rep\",\"row\":4,"
         "\"copy\":\"\xEF\xBF\xBD\"}\n"},
        // A name that is the one before but for its length.
        {{"a,\xFF", "ej_0002.rep", "5", "c"},
         "\"a,\xEF\xBF\xBD\",ej_0002.rep,5,c\r\n",
         "{\"folder\":\"a,\xEF\xBF\xBD\",\"file\":\"ej_0002.rep\",\"row\":5,\"copy\":\"c\"}\n"},
        {{"shop", "ej_0001.rep", "6", "d"},
         "shop,ej_0001.rep,6,d\r\n",
         R"({"folder":"shop","file":"ej_0001.rep","row":6,"copy":"d"})"
         "\n"},
    };
    CsvRecordWriter csv(kNamedColumns);
    JsonLineWriter json(kNamedColumns);
    for (const Row& row : rows) {
        std::string csvOut;
        std::string jsonOut;
        csv.Append(csvOut, row.fields);
        json.Append(jsonOut, row.fields);
        EXPECT_EQ(csvOut, row.csv);
        EXPECT_EQ(jsonOut, row.json);
    }
}

TEST(AwkwardFields, ARowOfFewerFieldsThanColumnsEndsWithItsLastField) {
    CsvRecordWriter csv(kNamedColumns);
    JsonLineWriter json(kNamedColumns);
    const std::array<std::string_view, 4> whole = {"shop", "ej_0001.rep", "1", "a"};
    const std::array<std::string_view, 1> folderOnly = {"shop"};
    std::string csvOut;
    std::string jsonOut;
    for (const std::span<const std::string_view> fields :
         {std::span<const std::string_view>(whole), std::span<const std::string_view>(folderOnly),
          std::span<const std::string_view>(), std::span<const std::string_view>(whole)}) {
        csv.Append(csvOut, fields);
        json.Append(jsonOut, fields);
    }
    EXPECT_EQ(csvOut, "shop,ej_0001.rep,1,a\r\nshop\r\n\r\nshop,ej_0001.rep,1,a\r\n");
    EXPECT_EQ(jsonOut,
              "{\"folder\":\"shop\",\"file\":\"ej_0001.rep\",\"row\":1,\"copy\":\"a\"}\n"
              "{\"folder\":\"shop\"}\n"
              "{}\n"
              "{\"folder\":\"shop\",\"file\":\"ej_0001.rep\",\"row\":1,\"copy\":\"a\"}\n");
}

}  // namespace
}  // namespace ecr
