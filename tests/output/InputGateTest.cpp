// The input gate of a run: no output onto a register file of a folder of the run, read yet or
// not, under whatever name or link leads to it, nor onto a name the register would take for one
// of its own files there, nor onto a file an option names; any other file may be written.
#include "output/InputGate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/FilesRead.h"
#include "support/OutputReaders.h"
#include "support/StatusAssertion.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

// A register folder "a" and a journal that --journal names in "given".
class InputGate : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(root_.Path() / "a");
        fs::create_directory(root_.Path() / "given");
        root_.Write("a/nlu.pgm", std::string("\x01\x23\x45\x67\x89\x00\x00\x00\x00NLU 1\0", 15));
        root_.Write("a/ej_0001.rep", std::string("\x10\x00\x01\x00", 4));
        root_.Write("a/notes.txt", "an earlier export\n");
        root_.Write("given/j.rep", std::string("\x10\x00\x02\x00", 4));
        inputs_.folders = {root_.File("a")};
        inputs_.files = {root_.File("given/j.rep")};
    }
    void TearDown() override { SetOutputTargetCheck({}); }

    std::string In(const std::string& name) const { return root_.File(name); }

    test::TempFolder root_;
    RunInputs inputs_;
};

TEST_F(InputGate, RefusesEveryFileOfTheRunUnderAnyName) {
    struct Case {
        const char* what;
        // Makes the target in the root; gives its path.
        std::function<std::string(const test::TempFolder& root)> target;
        const char* refusal;  // what the refusal begins with, after the root; nullptr: written
    };
    const Case cases[] = {
        {"a program file not read yet",
         [](const test::TempFolder& r) { return r.File("a/nlu.pgm"); },
         "/a/nlu.pgm is a file of the register folder "},
        {"a program file's name in another case",
         [](const test::TempFolder& r) { return r.File("a/NLU.PGM"); },
         "/a/NLU.PGM: the register folder "},
        {"a second journal beside the first",
         [](const test::TempFolder& r) { return r.File("a/EJ_0002.REP"); },
         "/a/EJ_0002.REP: the register folder "},
        {"a report's header file not there yet",
         [](const test::TempFolder& r) { return r.File("a/gr_tm001.inf"); },
         "/a/gr_tm001.inf: the register "},
        {"the folder by a path through its parent",
         [](const test::TempFolder& r) { return r.File("given/../a/ej_0001.rep"); },
         "/given/../a/ej_0001.rep is a file of the register folder "},
        {"a symbolic link to a program file",
         [](const test::TempFolder& r) {
             fs::create_symlink("a/nlu.pgm", r.File("latest.csv"));
             return r.File("latest.csv");
         },
         "/a/nlu.pgm is a file of the register folder "},
        {"a link to the folder",
         [](const test::TempFolder& r) {
             fs::create_directory_symlink("a", r.File("shop"));
             return r.File("shop/funckey.pgm");
         },
         "/shop/funckey.pgm: the register folder "},
        {"a link to a journal not made yet",
         [](const test::TempFolder& r) {
             fs::create_symlink("a/ej_0009.rep", r.File("next.csv"));
             return r.File("next.csv");
         },
         "/a/ej_0009.rep: the register folder "},
        {"a hard link to the journal",
         [](const test::TempFolder& r) {
             fs::create_hard_link(r.File("a/ej_0001.rep"), r.File("copy.txt"));
             return r.File("copy.txt");
         },
         "/copy.txt is a file of the register folder "},
        {"the file an option names",
         [](const test::TempFolder& r) { return r.File("given/j.rep"); },
         "/given/j.rep is a file the run reads ("},
        {"a hard link to the file an option names",
         [](const test::TempFolder& r) {
             fs::create_hard_link(r.File("given/j.rep"), r.File("j.txt"));
             return r.File("j.txt");
         },
         "/j.txt is a file the run reads ("},
        {"an earlier export in the register folder",
         [](const test::TempFolder& r) { return r.File("a/notes.txt"); }, nullptr},
        {"a register's name outside the register folders",
         [](const test::TempFolder& r) { return r.File("nlu.pgm"); }, nullptr},
        {"beside the file an option names",
         [](const test::TempFolder& r) { return r.File("given/ej_0002.rep"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = c.target(root_);
        const std::optional<std::string> refusal = InputGateRefusal(inputs_, target);
        if (c.refusal == nullptr) {
            EXPECT_EQ(refusal, std::nullopt);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->rfind(root_.Path().string() + c.refusal, 0), 0U) << *refusal;
        }
    }
}

// Installed, the gate stops every atomic write at its open and again at its commit: a target
// that became a register file's hard link in between is not replaced.
TEST_F(InputGate, InstalledItStopsWritesAtOpenAndAtCommit) {
    InstallInputGate(inputs_);
    const std::string nlu = test::FileBytes(In("a/nlu.pgm"));
    const Status written = WriteFileAtomically(In("a/nlu.pgm"), "new");
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(written.message(), In("a/nlu.pgm") + " is a file of the register folder " + In("a") +
                                     ": it is not replaced");

    AtomicFile late(In("late.txt"));
    ASSERT_TRUE(test::Succeeded(late.Open()));
    ASSERT_TRUE(test::Succeeded(late.Write("new")));
    fs::create_hard_link(In("a/nlu.pgm"), In("late.txt"));
    const Status committed = late.Commit();
    EXPECT_FALSE(committed.ok());
    EXPECT_TRUE(late.TargetWasRead());
    EXPECT_EQ(committed.message(), In("late.txt") + " is a file of the register folder " + In("a") +
                                       ": it is not replaced");
    EXPECT_EQ(test::FileBytes(In("a/nlu.pgm")), nlu);

    EXPECT_TRUE(test::Succeeded(WriteFileAtomically(In("a/notes.txt"), "replaced")));
    EXPECT_EQ(test::FileBytes(In("a/notes.txt")), "replaced");
}

}  // namespace
}  // namespace ecr
