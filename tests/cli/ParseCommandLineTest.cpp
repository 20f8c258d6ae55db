// ecrreport's command line parsed into its options without running anything: no folder entered,
// no file looked at, the help and the version printed into the streams given.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace ecr {
namespace {

// Feeds argument lists to cli::ParseCommandLine and keeps what it returns together with the text
// it wrote to the two streams. One table compares the options, as a whole, with default ones
// changed only where the arguments ask. The other holds argument lists that must give no options,
// and checks the status and which stream was written to. Both go through Parse, which puts the
// tool's name in front.
struct Parsed {
    cli::ParsedCommandLine result;
    std::string out;
    std::string err;
};

Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "ecrreport");
    // These pointers lead into the strings of args, so they are gathered after the insert, which
    // may move the strings, and args must stay unchanged until the parse is done.
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const cli::ParsedCommandLine result =
        cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {result, out.str(), err.str()};
}

// A case sets just the fields its arguments change on top of these defaults, so an option altered
// by mistake shows up as a difference.
cli::CliOptions Options(const char* program) {
    cli::CliOptions options;
    options.program = program;
    return options;
}

struct OptionsCase {
    const char* name;
    std::vector<std::string> args;
    cli::CliOptions expected;
};

TEST(ParseCommandLine, GivesTheOptionsOfTheProgramNamed) {
    cli::CliOptions hourgrid = Options("hourgrid");
    hourgrid.folder = "/no/such/register";  // not entered, so it need not exist
    hourgrid.currency = "$";
    hourgrid.zeroSkipScreen = 0;
    cli::CliOptions tapescope = Options("tapescope");
    tapescope.types = "0,1,6";
    tapescope.format = cli::OutputFormatNamed("text");
    tapescope.output = "journal.txt";  // taken from the start folder only when run
    cli::CliOptions shelfcount = Options("shelfcount");
    shelfcount.hasDescriptor = 0;
    shelfcount.descriptorFile = "-plu.pgm";
    cli::CliOptions keytrail = Options("keytrail");
    keytrail.language = 11;
    keytrail.format = cli::OutputFormatNamed("pdf");
    keytrail.output = "keys.pdf";
    const OptionsCase cases[] = {
        {"hourgrid with a folder that is not there",
         {"hourgrid", "-C", "/no/such/register", "--currency", "$", "--zero-skip-screen", "0"},
         hourgrid},
        {"tapescope text to a relative file",
         {"tapescope", "--types", "0,1,6", "--format", "text", "-o", "journal.txt"},
         tapescope},
        {"shelfcount with a value after =",
         {"shelfcount", "--has-descriptor=0", "--descriptor-file=-plu.pgm"},
         shelfcount},
        {"keytrail in Finnish as pdf",
         {"keytrail", "-l", "11", "--format", "pdf", "-o", "keys.pdf"},
         keytrail},
    };
    const std::filesystem::path before = std::filesystem::current_path();
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = Parse(c.args);
        ASSERT_TRUE(parsed.result.options.has_value()) << parsed.err;
        EXPECT_EQ(*parsed.result.options, c.expected);
        EXPECT_EQ(parsed.out + parsed.err, "");
        EXPECT_EQ(std::filesystem::current_path(), before);
    }
}

// An empty outHolds or errHolds means that the stream must stay empty, not that it goes unchecked.
struct StatusCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* outHolds;
    const char* errHolds;
};

TEST(ParseCommandLine, NothingToRunGivesTheStatusAndItsText) {
    const StatusCase cases[] = {
        {"the tool's help", {"--help"}, 0, "tapescope", ""},
        {"a program's help", {"shelfcount", "--help"}, 0, "--has-descriptor", ""},
        {"the version", {"--version"}, 0, "ecrreport " ECR_VERSION, ""},
        {"no program", {}, 2, "", "ecrreport: "},
        {"a language past Finnish", {"hourgrid", "--language", "12"}, 2, "", "--language"},
        {"an option of another program",
         {"tapescope", "--report", "GR_TM001.REP"},
         2,
         "",
         "--report"},
        {"an unknown format", {"keytrail", "--format", "text"}, 2, "", "--format"},
        {"a program's version", {"hourgrid", "--version"}, 0, "ecrreport " ECR_VERSION "\n", ""},
        {"a program's schema", {"tapescope", "--schema"}, 0, "\"name\": \"wide\"", ""},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = Parse(c.args);
        EXPECT_FALSE(parsed.result.options.has_value());
        EXPECT_EQ(parsed.result.status, c.status);
        EXPECT_NE(parsed.out.find(c.outHolds), std::string::npos) << parsed.out;
        EXPECT_NE(parsed.err.find(c.errHolds), std::string::npos) << parsed.err;
        EXPECT_EQ(parsed.out.empty(), std::string(c.outHolds).empty());
        EXPECT_EQ(parsed.err.empty(), std::string(c.errHolds).empty());
    }
}

// A usage error says what would have been right.
TEST(ParseCommandLine, AUsageErrorSaysWhatItWants) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{},
         "ecrreport: a program is needed, one of hourgrid, shelfcount, tapescope, keytrail "
         "(ecrreport --help lists them)\n"},
        {{"bogus"},
         "ecrreport: unknown program 'bogus'; one of hourgrid, shelfcount, tapescope, "
         "keytrail\n"},
        {{"tap\x1b"},
         "ecrreport: unknown program 'tap\\x1b'; one of hourgrid, shelfcount, "
         "tapescope, keytrail\n"},
        {{"hourgrid", "-j", "0"}, "ecrreport: -j: at least 1\n"},
        {{"hourgrid", "--jobs=0", "shop1", "shop2"}, "ecrreport: -j: at least 1\n"},
        {{"shelfcount", "--format", "csv", "-o", "stock.xlsx"},
         "ecrreport: --format csv and -o stock.xlsx disagree: a .xlsx file is written as xlsx\n"},
        {{"tapescope", "--format", "text", "-o", "journal.pdf"},
         "ecrreport: --format text and -o journal.pdf disagree: a .pdf file is written as pdf\n"},
        {{"keytrail", "-o", "keys.xlsx"},
         "ecrreport: -o keys.xlsx: keytrail writes no xlsx; --format names one it writes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Parsed parsed = Parse(c.args);
        EXPECT_FALSE(parsed.result.options.has_value());
        EXPECT_EQ(parsed.result.status, 2);
        EXPECT_EQ(parsed.err, c.message);
        EXPECT_EQ(parsed.out, "");
    }
}

// Without --format the file's extension names the format, whatever its case; a name without a
// known extension, or standard output, is written in the default lines.
TEST(ParseCommandLine, TheFormatIsThatOfTheOutputFilesExtension) {
    struct Case {
        std::vector<std::string> args;
        const char* format;
    };
    const Case cases[] = {
        {{"shelfcount", "-o", "stock.xlsx"}, "xlsx"},
        {{"shelfcount", "--output=STOCK.XLSX"}, "xlsx"},
        {{"keytrail", "-o", "keys.pdf"}, "pdf"},
        {{"hourgrid", "-o", "hours.csv"}, "csv"},
        {{"tapescope", "-o", "journal.jsonl"}, "jsonl"},
        {{"tapescope", "-o", "journal.ndjson"}, "jsonl"},
        {{"tapescope", "-o", "journal.txt"}, "lines"},
        {{"tapescope", "--format", "text", "-o", "journal.txt"}, "text"},
        {{"tapescope", "--format", "jsonl", "-o", "journal.NDJSON"}, "jsonl"},
        {{"tapescope", "--format", "csv", "-o", "journal.dat"}, "csv"},
        {{"tapescope", "-o", "journal"}, "lines"},
        {{"tapescope", "-o", "shop.d/journal"}, "lines"},
        {{"tapescope", "-o", "-"}, "lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Parsed parsed = Parse(c.args);
        ASSERT_TRUE(parsed.result.options.has_value()) << parsed.err;
        EXPECT_EQ(parsed.result.options->format, cli::OutputFormatNamed(c.format));
    }
}

}  // namespace
}  // namespace ecr
