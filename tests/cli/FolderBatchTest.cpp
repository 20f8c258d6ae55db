// Many register folders in one run, as a head office runs the tool over its shops' folders: one
// table for csv and jsonl, a file per folder for the other formats, the folders' order kept
// whatever the number of jobs, and a broken folder named while the others still come out.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

class FolderBatch : public ::testing::Test {
  protected:
    void SetUp() override {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            const std::string folder = Shop(seed);
            std::filesystem::create_directory(folder);
            sample::WriteSample(folder, sample::SampleOptions{seed, 1});
        }
        std::filesystem::create_directory(Broken());
    }

    std::string Shop(std::uint32_t seed) const { return root_.File("shop" + std::to_string(seed)); }
    // A folder the host utility has not filled: no register file at all.
    std::string Broken() const { return root_.File("empty"); }

    static test::ProgramResult Tool(std::vector<std::string> arguments,
                                    const test::ProgramOptions& options = {}) {
        arguments.insert(arguments.begin(), ECRREPORT);
        return test::RunProgram(arguments, options);
    }

    // The rows of one folder alone, without the header line of csv.
    static std::string OneFolder(const std::string& program, const std::string& format,
                                 const std::string& folder) {
        const std::string output = Tool({program, "--format", format, folder}).output;
        return format == "csv" ? output.substr(output.find("\r\n") + 2) : output;
    }

    test::TempFolder root_;
};

TEST_F(FolderBatch, DataOfEveryFolderMakesOneTableInTheFoldersOrder) {
    struct Case {
        const char* program;
        const char* format;
        const char* jobs;
    };
    for (const Case& c : {Case{"hourgrid", "csv", "1"}, Case{"hourgrid", "csv", "4"},
                          Case{"tapescope", "jsonl", "3"}, Case{"shelfcount", "csv", "2"},
                          Case{"keytrail", "jsonl", "8"}}) {
        SCOPED_TRACE(std::string(c.program) + " " + c.format + " -j " + c.jobs);
        const test::ProgramResult run = Tool(
            {c.program, "--format", c.format, "-j", c.jobs, Shop(3), Broken(), Shop(1), Shop(2)});
        EXPECT_EQ(run.status, 1);
        std::string expected;
        if (std::string(c.format) == "csv") {
            const std::string one = Tool({c.program, "--format", "csv", Shop(1)}).output;
            expected = one.substr(0, one.find("\r\n") + 2);
        }
        for (const std::uint32_t seed : {3u, 1u, 2u}) {
            expected += OneFolder(c.program, c.format, Shop(seed));
        }
        EXPECT_EQ(run.output, expected);
        // The broken folder alone is named, its reason after its name; no progress line.
        EXPECT_EQ(run.errors.rfind("ecrreport: " + Broken() + ": ", 0), 0u) << run.errors;
        EXPECT_EQ(test::CountLinesHolding(run.errors, "ecrreport: "), 1) << run.errors;
    }
}

// A folder whose output is more than a pipe holds comes first, and many smaller ones, which end
// while it runs, wait for their turn: the table is as the folders' runs alone make it, in order.
TEST_F(FolderBatch, OutputsLargeAndSmallJoinInTheFoldersOrder) {
    const std::string large = root_.File("large");
    std::filesystem::create_directory(large);
    sample::WriteSample(large, sample::SampleOptions{4, 5});
    std::vector<std::string> arguments = {"tapescope", "--format", "jsonl", "-j", "6", large};
    std::string expected = OneFolder("tapescope", "jsonl", large);
    ASSERT_GT(expected.size(), std::size_t{2} << 20);
    for (int round = 0; round < 5; ++round) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            arguments.push_back(Shop(seed));
            expected += OneFolder("tapescope", "jsonl", Shop(seed));
        }
        arguments.push_back(Broken());
    }
    const test::ProgramResult run = Tool(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.output == expected) << run.output.size() << " bytes, not " << expected.size();
    EXPECT_EQ(test::CountLinesHolding(run.errors, "ecrreport: " + Broken() + ": "), 5)
        << run.errors;
}

// A folder whose report stops at a register file it cannot open gives the rows made until then,
// as a run over it alone does, and each of that run's messages once, after the folder's name.
TEST_F(FolderBatch, AFolderStoppedByAMissingFileGivesWhatItWouldGiveAlone) {
    const std::string partial = root_.File("nogroups");
    std::filesystem::copy(Shop(1), partial);
    std::filesystem::remove(partial + "/group.pgm");
    const test::ProgramResult alone = Tool({"hourgrid", "--format", "csv", partial});
    ASSERT_EQ(alone.status, 1);
    ASSERT_NE(alone.output.find("\r\n" + partial + ","), std::string::npos) << alone.output;
    const test::ProgramResult run =
        Tool({"hourgrid", "--format", "csv", "-j", "3", Shop(2), partial, Shop(3)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Tool({"hourgrid", "--format", "csv", Shop(2)}).output +
                              OneFolder("hourgrid", "csv", partial) +
                              OneFolder("hourgrid", "csv", Shop(3)));
    std::string said;
    std::istringstream messages(alone.errors);
    for (std::string line; std::getline(messages, line);) {
        said += "ecrreport: " + partial + ": " + line + "\n";
    }
    EXPECT_EQ(run.errors, said);
}

TEST_F(FolderBatch, OutputDirHoldsAFileNamedAfterEachFolder) {
    struct Case {
        const char* format;
        const char* extension;
    };
    for (const Case& c : {Case{"text", ".txt"}, Case{"csv", ".csv"}, Case{"lines", ".txt"}}) {
        SCOPED_TRACE(c.format);
        const std::string out = root_.File(std::string("out-") + c.format);
        const test::ProgramResult run =
            Tool({"tapescope", "--format", c.format, "--output-dir", out, Shop(1), Shop(2) + "/"});
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(test::FileNamesIn(out),
                  (std::vector<std::string>{std::string("shop1") + c.extension,
                                            std::string("shop2") + c.extension}));
        // Each file as a run over its folder alone writes it, csv with its header.
        EXPECT_EQ(test::FileBytes(out + "/shop2" + c.extension),
                  Tool({"tapescope", "--format", c.format, "-C", Shop(2) + "/"}).output);
    }
}

TEST_F(FolderBatch, UsageErrorsComeBeforeAnyFolderIsRead) {
    struct Case {
        std::vector<std::string> arguments;
        const char* errorHolds;
    };
    const std::string out = root_.File("out");
    const Case cases[] = {
        {{"hourgrid", Shop(1), Shop(2)}, "needs --output-dir"},
        {{"hourgrid", "--format", "xlsx", "--output-dir", out, Shop(1), Shop(1) + "/"},
         "would both be written to"},
        {{"hourgrid", "--format", "csv", "-o", out, "--output-dir", out, Shop(1)},
         "exclude each other"},
        {{"hourgrid", "--format", "csv", "-j", "0", Shop(1), Shop(2)}, "-j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorHolds);
        const test::ProgramResult run = Tool(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.errorHolds), std::string::npos) << run.errors;
        EXPECT_EQ(run.output, "");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// The stream's -o is written by the run itself, which reads no register file: an existing file
// of a register folder given is refused before any folder is read.
TEST_F(FolderBatch, NeverReplacesAFileOfAFolderRead) {
    const std::string journal = Shop(2) + "/ej_0001.rep";
    const std::string before = test::FileBytes(journal);
    const test::ProgramResult run =
        Tool({"tapescope", "--format", "csv", "-o", journal, Shop(1), Shop(2)});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("is a file of the register folder"), std::string::npos) << run.errors;
    EXPECT_EQ(test::FileBytes(journal), before);
}

TEST_F(FolderBatch, AProgressLineOnlyOnATerminal) {
    test::ProgramOptions terminal;
    terminal.errorsToTerminal = true;
    const test::ProgramResult run =
        Tool({"hourgrid", "--format", "csv", "-j", "1", Shop(1), Shop(2)}, terminal);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("ecrreport: 0 of 2 folders done, now " + Shop(1)), std::string::npos)
        << run.errors;
    const test::ProgramResult alone = Tool({"hourgrid", "--format", "csv", Shop(1)}, terminal);
    EXPECT_EQ(alone.errors, "");
}

// The local half of the README's recipe for many machines: each machine takes its part of the
// folder list and writes a table; the tables joined, each header but the first left out, are
// the table of one run over every folder.
TEST_F(FolderBatch, PartsOfTheFolderListJoinIntoTheWholeTable) {
    root_.Write("folders", Shop(1) + "\n" + Shop(2) + "\n" + Shop(3) + "\n");
    const std::string script =
        "cd \"$1\" && split -n l/2 -d folders part. && "
        "for part in part.*; do xargs -d '\\n' \"$2\" hourgrid --format csv < $part "
        "> $part.csv || exit 1; done && "
        "{ cat part.00.csv; tail -n +2 part.01.csv; }";
    const test::ProgramResult joined =
        test::RunProgram({"/bin/sh", "-c", script, "sh", root_.Path().string(), ECRREPORT});
    ASSERT_EQ(joined.status, 0) << joined.errors;
    const test::ProgramResult whole =
        Tool({"hourgrid", "--format", "csv", Shop(1), Shop(2), Shop(3)});
    EXPECT_EQ(joined.output, whole.output);
}

}  // namespace
}  // namespace ecr
