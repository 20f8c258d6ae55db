// ecrreport on register files of tens of megabytes, made as sparse files: the report streams out
// as it is read, so the tool's memory does not grow with the file, and a terminal sees how far
// the reading has come.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

struct LargeFileCase {
    const char* program;
    const char* file;
    std::vector<std::string> options;
    std::int64_t recordBytes;  // a line per record
};

// A register folder whose one file is `bytes` of zeros (a zero key code; a PLU of count 0; a
// journal record of no type).
test::ProgramResult RunOn(const LargeFileCase& c, std::int64_t bytes,
                          const test::ProgramOptions& options) {
    const test::TempFolder folder;
    const std::string file = folder.Write(c.file, "");
    EXPECT_EQ(::truncate(file.c_str(), bytes), 0);
    std::vector<std::string> argv{ECRREPORT, c.program, "-C", folder.Path().string()};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    return test::RunProgram(argv, options);
}

// Under the address sanitizer, memory freed row by row waits in its quarantine (256 MB by
// default) before it is used again: kept small, what is measured is the tool's own.
test::ScopedEnv SmallSanitizerQuarantine() {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string small =
        std::string(sanitizer != nullptr ? sanitizer : "") + ":quarantine_size_mb=8";
    return test::ScopedEnv("ASAN_OPTIONS", small.c_str());
}

const LargeFileCase kKeytrail{"keytrail", "keytrail.pgm", {}, 2};
const LargeFileCase kJournal{"tapescope", "ej_0001.rep", {"--journal", "ej_0001.rep"}, 45};

TEST(LargeFile, TheToolsMemoryStaysWhatItIsForAnEmptyFile) {
    const LargeFileCase cases[] = {
        kKeytrail,
        {"shelfcount",
         "stock001.rep",
         {"--report", "stock001.rep", "--has-descriptor", "1", "--zero-skip-screen", "0"},
         33},
        {"shelfcount",
         "stock001.rep",
         {"--report", "stock001.rep", "--has-descriptor", "0", "--zero-skip-screen", "0",
          "--format", "text"},
         13},
        {"shelfcount",
         "stock001.rep",
         {"--report", "stock001.rep", "--has-descriptor", "1", "--zero-skip-excel", "0", "--format",
          "csv"},
         33},
        {"shelfcount",
         "stock001.rep",
         {"--report", "stock001.rep", "--has-descriptor", "0", "--zero-skip-excel", "0", "--format",
          "jsonl"},
         13},
    };
    constexpr std::int64_t kSize = 16 * kMiB;
    for (const LargeFileCase& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.recordBytes));
        const test::ProgramResult empty = RunOn(c, 0, {.keepOutput = false});
        const test::ProgramResult large = RunOn(c, kSize, {.keepOutput = false});
        ASSERT_EQ(empty.status, 0) << empty.errors;
        ASSERT_EQ(large.status, 0) << large.errors;
        EXPECT_EQ(large.outputLines - empty.outputLines,
                  static_cast<std::size_t>(kSize / c.recordBytes));
        EXPECT_LE(large.peakKilobytes, empty.peakKilobytes + 16 * 1024)
            << "an empty file takes " << empty.peakKilobytes << " kB";
    }
}

// The workbook is written a row at a time: a worksheet of half a million rows takes the memory of
// an empty one.
TEST(LargeFile, TheWorkbooksMemoryStaysWhatItIsForAnEmptyFile) {
    const LargeFileCase stock{"shelfcount",
                              "stock001.rep",
                              {"--report", "stock001.rep", "--has-descriptor", "1",
                               "--zero-skip-excel", "0", "--format", "xlsx", "-o", "-"},
                              33};
    const test::ScopedEnv options = SmallSanitizerQuarantine();
    const test::ProgramResult empty = RunOn(stock, 0, {.keepOutput = false});
    const test::ProgramResult large = RunOn(stock, 16 * kMiB, {.keepOutput = false});
    ASSERT_EQ(empty.status, 0) << empty.errors;
    ASSERT_EQ(large.status, 0) << large.errors;
    EXPECT_GT(large.outputBytes, empty.outputBytes + kMiB);
    EXPECT_LE(large.peakKilobytes, empty.peakKilobytes + 16 * 1024)
        << "an empty file takes " << empty.peakKilobytes << " kB";
}

// The pages are written as the lines come: what stays is an offset for each of the file's
// objects, two a page, not the lines.
TEST(LargeFile, ThePagesMemoryGrowsByTheirOffsetsAlone) {
    const LargeFileCase keys{"keytrail", "keytrail.pgm", {"--format", "pdf", "-o", "-"}, 2};
    const test::ScopedEnv options = SmallSanitizerQuarantine();
    const test::ProgramResult small = RunOn(keys, kMiB / 8, {.keepOutput = false});
    const test::ProgramResult large = RunOn(keys, 2 * kMiB, {.keepOutput = false});
    ASSERT_EQ(small.status, 0) << small.errors;
    ASSERT_EQ(large.status, 0) << large.errors;
    EXPECT_GT(large.outputBytes, 8 * kMiB);
    // 1,048,576 lines, 19,066 pages: about 38,750 objects of 8 bytes, where the lines took 40 MB.
    EXPECT_LE(large.peakKilobytes, small.peakKilobytes + 4 * 1024)
        << "a file of 128 KiB takes " << small.peakKilobytes << " kB";
}

struct ProgressCase {
    const char* name;
    const LargeFileCase& file;
    std::int64_t bytes;
    bool terminal;
    std::vector<std::string> shown;  // each on the line in its turn
};

TEST(LargeFile, ATerminalSeesTheProgressLineOfALargeFileAndAPipeNone) {
    const ProgressCase cases[] = {
        {"a key trail on a terminal",
         kKeytrail,
         32 * kMiB,
         true,
         {"ecrreport: 1 of 32 MiB read (3%)", "ecrreport: 16 of 32 MiB read (50%)",
          "ecrreport: 32 of 32 MiB read (100%)"}},
        {"a journal on a terminal",
         kJournal,
         32 * kMiB,
         true,
         {"ecrreport: 0 of 32 MiB read (1%)", "ecrreport: 16 of 32 MiB read (51%)"}},
        {"a journal into a pipe", kJournal, 32 * kMiB, false, {}},
        {"a small file on a terminal", kJournal, 8 * kMiB, true, {}},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramResult result =
            RunOn(c.file, c.bytes, {.keepOutput = false, .errorsToTerminal = c.terminal});
        EXPECT_EQ(result.status, 0);
        std::size_t at = 0;
        for (const std::string& text : c.shown) {
            at = result.errors.find("\r" + text, at);
            ASSERT_NE(at, std::string::npos) << text << " in " << result.errors;
        }
        // Blanked at the end, never a line of its own.
        EXPECT_TRUE(result.errors.empty() || result.errors.back() == '\r');
        EXPECT_EQ(result.errors.find('\n'), std::string::npos);
        EXPECT_EQ(result.errors.empty(), c.shown.empty());
    }
}

}  // namespace
}  // namespace ecr
