// Where ecrreport's output lands: the file named with -o, whatever bytes its name holds, or
// standard output for "-o -"; nothing at all when there is nothing to print. What is not a plain
// file (a device, a pipe, standard output by its name) takes the bytes straight.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "ToolOnSample.h"
#include "support/OutputReaders.h"
#include "support/ScopedEnv.h"

namespace ecr {
namespace {

class OutputTargets : public test::ToolOnSample {
  protected:
    test::TempFolder out_;
};

// A file name is bytes: one that is not UTF-8 is replaced all the same, and nothing else is
// left beside it.
TEST_F(OutputTargets, AnOutputFileIsReplacedWhateverTheBytesOfItsName) {
    const char* const names[] = {"old\xff.out", "caf\xe9.out", "k\xc3\xa4ssa.out", "plain.out"};
    for (const char* format : {"text", "xlsx", "pdf"}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(format) + " " + testing::PrintToString(std::string(name)));
            const std::string target = out_.Write(name, "OLD\n");
            const test::ProgramResult result = Run({"hourgrid", "--format", format, "-o", target});
            EXPECT_EQ(result.status, 0) << result.errors;
            EXPECT_EQ(test::FileNamesIn(out_.Path()), std::vector<std::string>{name});
            const std::string bytes = test::FileBytes(target);
            EXPECT_GT(bytes.size(), 4U);
            if (std::string(format) == "pdf") {
                EXPECT_GT(test::PdfPageCount(target), 0);
            }
            std::filesystem::remove(target);
        }
    }
}

// A report without a line has no page: the tool says so and leaves the file as it was.
TEST_F(OutputTargets, AReportWithoutLinesPrintsNoPdf) {
    struct Case {
        const char* name;
        void (*spoil)(const test::TempFolder& folder);
    };
    const Case cases[] = {
        {"an empty key log", [](const test::TempFolder& f) { f.Write("keytrail.pgm", ""); }},
        {"no key log",
         [](const test::TempFolder& f) { std::filesystem::remove(f.File("keytrail.pgm")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder registers;
        sample::WriteSample(registers.Path(), sample::SampleOptions{});
        c.spoil(registers);
        const std::string target = out_.Write("keys.pdf", "OLD\n");
        const test::ProgramResult result =
            test::RunProgram({ECRREPORT, "keytrail", "-C", registers.Path().string(), "--format",
                              "pdf", "-o", target});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("ecrreport: nothing to print: the report has no lines; "
                                     "nothing is written to " +
                                     target + "\n"),
                  std::string::npos)
            << result.errors;
        EXPECT_EQ(test::FileBytes(target), "OLD\n");
        EXPECT_EQ(test::FileNamesIn(out_.Path()), std::vector<std::string>{"keys.pdf"});
    }
}

// "-o -" is standard output in every format: a workbook or PDF whole, as -o FILE writes it, and
// no file named "-" where the tool was started.
TEST_F(OutputTargets, DashIsStandardOutputInEveryFormat) {
    struct Case {
        const char* program;
        const char* format;
        std::string (*read)(const std::string& path);  // what is compared
    };
    const Case cases[] = {
        {"hourgrid", "lines", test::FileBytes},
        {"shelfcount", "text", test::FileBytes},
        {"tapescope", "xlsx", test::DumpWorkbook},
        {"hourgrid", "xlsx", test::DumpWorkbook},
        {"keytrail", "pdf", [](const std::string& path) { return test::PdfText(path); }},
        {"shelfcount", "pdf", [](const std::string& path) { return test::PdfText(path); }},
    };
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(out_.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.format);
        const test::ProgramResult piped = Run({c.program, "--format", c.format, "-o", "-"});
        EXPECT_EQ(piped.status, 0) << piped.errors;
        EXPECT_EQ(test::FileNamesIn(out_.Path()), std::vector<std::string>{});
        // The readers go by the extension.
        const std::string fromPipe = out_.Write(std::string("piped.") + c.format, piped.output);
        const std::string file = out_.File(std::string("file.") + c.format);
        ASSERT_EQ(Run({c.program, "--format", c.format, "-o", file}).status, 0);
        const std::string expected = c.read(file);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(c.read(fromPipe), expected);
        std::filesystem::remove(fromPipe);
        std::filesystem::remove(file);
    }
    std::filesystem::current_path(here);
}

// What a pipe brings while `run` runs: read as another program would, from its first write on.
// The reader is there before `run` starts (a pipe that nothing reads is refused), and a writer
// of the test's own holds off the end of the pipe until `run` is done.
std::string ReadFromPipe(const std::string& pipe, const std::function<void()>& run) {
    const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    const int held = ::open(pipe.c_str(), O_WRONLY);
    ::fcntl(fd, F_SETFL, 0);
    std::string read;
    std::thread reader([&] {
        char block[4096];
        for (ssize_t got; (got = ::read(fd, block, sizeof block)) > 0;) {
            read.append(block, static_cast<std::size_t>(got));
        }
    });
    run();
    ::close(held);
    reader.join();
    ::close(fd);
    return read;
}

TEST_F(OutputTargets, WhatIsNoPlainFileTakesTheBytesStraight) {
    // One document time for every run, so that runs a second apart make the same PDF and
    // workbook.
    const test::ScopedEnv documentTime("SOURCE_DATE_EPOCH", "1262304000");
    const std::string pipe = out_.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const char* format : {"lines", "text", "csv", "xlsx", "pdf"}) {
        SCOPED_TRACE(format);
        const test::ProgramResult piped = Run({"shelfcount", "--format", format, "-o", "-"});
        ASSERT_EQ(piped.status, 0) << piped.errors;

        const test::ProgramResult toNull =
            Run({"shelfcount", "--format", format, "-o", "/dev/null"});
        EXPECT_EQ(toNull.status, 0) << toNull.errors;
        for (const char* name : {"/dev/stdout", "/dev/fd/1"}) {
            const test::ProgramResult named = Run({"shelfcount", "--format", format, "-o", name});
            EXPECT_EQ(named.status, 0) << named.errors;
            EXPECT_EQ(named.output, piped.output) << name;
        }
        test::ProgramResult toPipe;
        const std::string read = ReadFromPipe(pipe, [&] {
            toPipe = Run({"shelfcount", "--format", format, "-o", pipe});
        });
        EXPECT_EQ(toPipe.status, 0) << toPipe.errors;
        EXPECT_EQ(read, piped.output);
        EXPECT_EQ(test::FileNamesIn(out_.Path()), std::vector<std::string>{"pipe"});
    }
}

// Still refused: a folder; a pipe that nothing reads; and in a register folder a pipe under a
// name the register takes for one of its files, which would otherwise be waited on.
TEST_F(OutputTargets, NoPlainFileRefusedWhereNothingCanTakeTheBytes) {
    const std::string lonely = out_.File("lonely");
    ASSERT_EQ(::mkfifo(lonely.c_str(), 0600), 0);
    const std::string inFolder = File("stock002.rep");
    ASSERT_EQ(::mkfifo(inFolder.c_str(), 0600), 0);
    struct Case {
        std::string target;
        std::string error;
    };
    const Case cases[] = {
        {out_.Path().string(), out_.Path().string() + ": not a plain file"},
        {lonely, lonely + ": nothing reads from the pipe"},
        {inFolder, inFolder + " is a file of the register folder " + Folder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const test::ProgramResult result = Run({"hourgrid", "--format", "text", "-o", c.target});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors.rfind("ecrreport: " + c.error, 0), 0U) << result.errors;
    }
}

}  // namespace
}  // namespace ecr
