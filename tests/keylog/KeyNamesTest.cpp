// Key names from "funckey.pgm", "nlu.pgm", "RKBDNLU.pgm" and "plu.pgm".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KeylogFolder.h"
#include "keylog/KeyTrailTexts.h"
#include "platform/Format.h"

namespace ecr::keylog {
namespace {

using sample::Bytes;

struct KeyCase {
    int code;
    const char* text;
};

// Each call builds a new KeyTrailTexts, so no text is carried over from one code to the next. The
// program files are looked up in the current folder, so a KeylogFolder must be alive and its files
// written before this is called.
std::string TextOf(const RecordSizes& sizes, int code) {
    KeyTrailTexts texts(sizes, 0);
    return texts.DescribeKeyCode({static_cast<std::uint16_t>(code), 0, 0});
}

void ExpectTexts(const RecordSizes& sizes, const std::vector<KeyCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(sizes, c.code), c.text) << "code " << c.code;
    }
}

// Records of `size` bytes named "FK000", "FK001", ...
Bytes FuncKeys(int records, std::size_t size) {
    Bytes out;
    for (int k = 0; k < records; ++k) {
        sample::AppendText(out, Format("FK%03d", k), size);
    }
    return out;
}

TEST(KeyNames, FunctionKeysAndKeyLinksNamedByRecordCodeMinusOne) {
    test::KeylogFolder folder;
    Bytes file = FuncKeys(300, 20);
    // Record 4: a name of the full 16 bytes, then bytes that are not part of it.
    std::copy_n("ABCDEFGHIJKLMNOPQRST", 20, file.begin() + 4 * 20);
    file.resize(file.size() + 10);  // a cut-off record 300
    folder.Write("funckey.pgm", file);

    // Code n takes record n - 1, so code 5 shows record 4, cut to its first 16 bytes. Codes 77 to
    // 116 also get a mark numbered code - 76, and from 270 on the prefix is [K]. Code 0 has no
    // record, and 301 would need the cut-off record 300, so both fall back; a key link is then
    // numbered code - 600, which gives -299 for 301.
    const std::vector<KeyCase> cases = {
        {1, "[F] FK000"},          {5, "[F] ABCDEFGHIJKLMNOP"}, {76, "[F] FK075"},
        {77, "[F] FK076 <M1>"},    {80, "[F] FK079 <M4>"},      {116, "[F] FK115 <M40>"},
        {117, "[F] FK116"},        {269, "[F] FK268"},          {270, "[K] FK269"},
        {300, "[K] FK299"},        {0, "[F] KEY CODE 0"},       {301, "[K] KEY LINK -299"},
        {799, "[K] KEY LINK 199"},
    };
    ExpectTexts({.funcKeyRecordSize = 20}, cases);
}

TEST(KeyNames, FunctionKeyFallbackWithoutAUsableProgram) {
    // Without a record the <M> mark is dropped too, as code 80 shows.
    const std::vector<KeyCase> fallbacks = {
        {5, "[F] KEY CODE 5"},
        {80, "[F] KEY CODE 80"},
        {601, "[K] KEY LINK 1"},
        {300, "[K] KEY LINK -300"},
    };
    {
        // The blocks end each folder's life before the next one begins, because its destructor
        // puts the former current folder back.
        test::KeylogFolder noFile;
        ExpectTexts({.funcKeyRecordSize = 20}, fallbacks);
    }
    // The file has 700 records of 201 bytes, enough for every code below, so the fallback can only
    // come from the size being refused.
    for (int size : {0, -1, 201}) {
        test::KeylogFolder folder;
        folder.Write("funckey.pgm", FuncKeys(700, 201));
        ExpectTexts({.funcKeyRecordSize = size}, fallbacks);
    }
    {
        test::KeylogFolder largestSize;
        largestSize.Write("funckey.pgm", FuncKeys(700, 200));
        // 200 is the largest size taken. Code 601 reads record 600 here, so the [K] keys use the
        // same file as the [F] keys.
        ExpectTexts({.funcKeyRecordSize = 200}, {{80, "[F] FK079 <M4>"}, {601, "[K] FK600"}});
    }
    {
        test::KeylogFolder shortRecords;
        shortRecords.Write("funckey.pgm", Bytes{'S', 'H', 'O', 'R', 'T', 'X', 'Y', 'Z'});
        // A record shorter than the 16-byte name ends the name, which must not run on into the
        // next record.
        ExpectTexts({.funcKeyRecordSize = 4}, {{1, "[F] SHOR"}, {2, "[F] TXYZ"}});
    }
}

// A code is nine bytes with two decimal digits in each, highest first. A PLU without a record is
// shown by these 18 digits, so kHighDigits checks their order.
constexpr PluCode kApples = {0, 0, 0, 0, 0, 0, 0, 0x01, 0x01};
constexpr PluCode kPears = {0, 0, 0, 0, 0, 0, 0, 0x01, 0x02};
constexpr PluCode kUnnamed = {0, 0, 0, 0, 0, 0, 0, 0x12, 0x34};
constexpr PluCode kHighDigits = {0x98, 0x76, 0x54, 0x32, 0x10, 0, 0, 0, 0x09};
constexpr PluCode kInCutRecord = {0, 0, 0, 0, 0, 0, 0, 0x07, 0x77};
constexpr PluCode kNoName = {0, 0, 0, 0, 0, 0, 0, 0x05, 0x55};
constexpr PluCode kLongName = {0, 0, 0, 0, 0, 0, 0, 0x06, 0x66};

// "plu.pgm" of 40-byte records; the last one is cut off.
Bytes PluProgram() {
    // The code of APPLES comes twice to show that the first record found gives the name. The
    // record of kNoName is present but has an empty name, which is a different case from a missing
    // record.
    Bytes out;
    test::AppendCodeRecord(out, kApples, "APPLES", 40);
    test::AppendCodeRecord(out, kPears, "PEARS", 40);
    test::AppendCodeRecord(out, kApples, "SECOND APPLES", 40);
    test::AppendCodeRecord(out, kNoName, "", 40);
    test::AppendCodeRecord(out, kLongName, "TWENTY CHARACTERS XY", 40);
    test::AppendCodeRecord(out, kInCutRecord, "CUT OFF", 40);
    // Taking five bytes off makes the last record incomplete, so its code must count as not found.
    out.resize(out.size() - 5);
    return out;
}

// An NLU table of 12-byte records entering the given PLUs.
Bytes NluTable(std::initializer_list<PluCode> codes, std::size_t size = 12) {
    Bytes out;
    for (const auto& code : codes) {
        test::AppendCodeRecord(out, code, "", size);
    }
    return out;
}

TEST(KeyNames, NluKeysNamedThroughThePluProgram) {
    test::KeylogFolder folder;
    folder.Write("plu.pgm", PluProgram());
    folder.Write("nlu.pgm", NluTable({kApples, kPears, kUnnamed, kHighDigits, kInCutRecord, kNoName,
                                      kLongName}));
    folder.Write("RKBDNLU.pgm", NluTable({kPears, kApples}));

    // An nlu.pgm key has the number code - 1001 and an RKBDNLU.pgm key code - 11002; number 1 is
    // the first record. So 1002 enters kApples and 11003 enters kPears. Where the table has no
    // such record the number itself is shown, even when it is zero or negative: 800 gives -201.
    // Where the table has the record but plu.pgm lacks the code, the digits are shown instead, and
    // a record with an empty name leaves only the prefix.
    ExpectTexts({.nluRecordSize = 12, .rkbdNluRecordSize = 12, .pluRecordSize = 40},
                {
                    {1002, "[P] APPLES"},
                    {1003, "[P] PEARS"},
                    {1004, "[P] PLU000000000000001234"},
                    {1005, "[P] PLU987654321000000009"},
                    {1006, "[P] PLU000000000000000777"},
                    {1007, "[P] "},
                    {1008, "[P] TWENTY CHARACTERS XY"},
                    {1009, "[P] NLU8"},
                    {8999, "[P] NLU7998"},
                    {800, "[P] NLU-201"},
                    {1001, "[P] NLU0"},
                    {11003, "[P] PEARS"},
                    {11004, "[P] APPLES"},
                    {11005, "[P] NLU3"},
                    {11001, "[P] NLU-1"},
                    {11002, "[P] NLU0"},
                    {65535, "[P] NLU54533"},
                });
}

TEST(KeyNames, NluFallbackWithoutAUsableTable) {
    test::KeylogFolder folder;
    folder.Write("plu.pgm", PluProgram());
    const std::vector<KeyCase> fallbacks = {{1002, "[P] NLU1"}, {11003, "[P] NLU1"}};
    ExpectTexts({.nluRecordSize = 12, .rkbdNluRecordSize = 12, .pluRecordSize = 40}, fallbacks);

    // A size of 8 cannot hold the nine code bytes, and 201 is one over the largest size taken. For
    // zero and negative sizes the files get 12-byte records, so a usable table is there and only
    // the size given is wrong.
    for (int size : {0, -12, 201, 8}) {
        folder.Write("nlu.pgm",
                     NluTable({kApples}, size > 0 ? static_cast<std::size_t>(size) : 12));
        folder.Write("RKBDNLU.pgm",
                     NluTable({kApples}, size > 0 ? static_cast<std::size_t>(size) : 12));
        ExpectTexts({.nluRecordSize = size, .rkbdNluRecordSize = size, .pluRecordSize = 40},
                    fallbacks);
    }
    // The smallest table record that holds a code.
    folder.Write("nlu.pgm", NluTable({kPears, kApples}, 9));
    // The second key is asked for, so the step of 9 bytes from record to record is checked as
    // well.
    ExpectTexts({.nluRecordSize = 9, .pluRecordSize = 40}, {{1003, "[P] APPLES"}});
}

TEST(KeyNames, PluDigitsWithoutAUsablePluProgram) {
    test::KeylogFolder folder;
    folder.Write("nlu.pgm", NluTable({kApples}));
    // The table entry is found here, so the fallback is the PLU digits and not the NLU number.
    const std::vector<KeyCase> digits = {{1002, "[P] PLU000000000000000101"}};
    ExpectTexts({.nluRecordSize = 12, .pluRecordSize = 40}, digits);  // no plu.pgm

    folder.Write("plu.pgm", PluProgram());
    // A size of 28 leaves 19 bytes after the code, one fewer than the 20-character name in
    // PluProgram needs.
    for (int size : {0, -40, 28, 201}) {
        ExpectTexts({.nluRecordSize = 12, .pluRecordSize = size}, digits);
    }
    Bytes largest;
    test::AppendCodeRecord(largest, kApples, "LARGE RECORD", 200);
    folder.Write("plu.pgm", largest);
    // With records of 200 bytes the name is found again, so 201 above lies just past the limit.
    ExpectTexts({.nluRecordSize = 12, .pluRecordSize = 200}, {{1002, "[P] LARGE RECORD"}});
}

TEST(KeyNames, EachKeyKeepsItsTextBetweenEvents) {
    test::KeylogFolder folder;
    folder.Write("funckey.pgm", FuncKeys(10, 16));
    // One object serves all four calls. The text of key 3 must come back unchanged after other
    // events, while code 9984 must be formatted anew each time because its text depends on the
    // operand.
    KeyTrailTexts texts({.funcKeyRecordSize = 16}, 0);
    EXPECT_EQ(texts.DescribeKeyCode({3, 0, 0}), "[F] FK002");
    EXPECT_EQ(texts.DescribeKeyCode({9984, 7, 0}), "MEMORY CLEAR - [7]");
    EXPECT_EQ(texts.DescribeKeyCode({9984, 8, 0}), "MEMORY CLEAR - [8]");
    EXPECT_EQ(texts.DescribeKeyCode({3, 0, 0}), "[F] FK002");
}

}  // namespace
}  // namespace ecr::keylog
