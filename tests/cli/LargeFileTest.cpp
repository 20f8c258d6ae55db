// ecrreport on register files of tens of megabytes, made as sparse files: the report streams out
// as it is read, so the tool's memory does not grow with the file, and a terminal sees how far
// the reading has come.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/RunProgram.h"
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

// A register folder whose one file is `bytes` of zeros (a zero key code; a PLU of count 0).
test::ProgramResult RunOn(const LargeFileCase& c, std::int64_t bytes,
                          const test::ProgramOptions& options) {
    const test::TempFolder folder;
    const std::string file = folder.Write(c.file, "");
    EXPECT_EQ(::truncate(file.c_str(), bytes), 0);
    std::vector<std::string> argv{ECRREPORT, c.program, "-C", folder.Path().string()};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    return test::RunProgram(argv, options);
}

const LargeFileCase kKeytrail{"keytrail", "keytrail.pgm", {}, 2};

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
    };
    constexpr std::int64_t kSize = 32 * kMiB;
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

TEST(LargeFile, ATerminalSeesTheProgressLineAndAPipeNone) {
    const test::ProgramResult terminal =
        RunOn(kKeytrail, 32 * kMiB, {.keepOutput = false, .errorsToTerminal = true});
    EXPECT_EQ(terminal.status, 0);
    EXPECT_NE(terminal.errors.find("\recrreport: 16 of 32 MiB read (50%)"), std::string::npos)
        << terminal.errors;
    EXPECT_NE(terminal.errors.find("\recrreport: 32 of 32 MiB read (100%)"), std::string::npos);
    // Blanked at the end, never a line of its own.
    ASSERT_FALSE(terminal.errors.empty());
    EXPECT_EQ(terminal.errors.back(), '\r');
    EXPECT_EQ(terminal.errors.find('\n'), std::string::npos);

    const test::ProgramResult pipe = RunOn(kKeytrail, 32 * kMiB, {.keepOutput = false});
    EXPECT_EQ(pipe.status, 0);
    EXPECT_EQ(pipe.errors, "");

    // A small file is over before a line would help.
    const test::ProgramResult small =
        RunOn(kKeytrail, 8 * kMiB, {.keepOutput = false, .errorsToTerminal = true});
    EXPECT_EQ(small.status, 0);
    EXPECT_EQ(small.errors, "");
}

}  // namespace
}  // namespace ecr
