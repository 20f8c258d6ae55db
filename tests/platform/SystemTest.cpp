// The system's side of the platform layer, on whichever system the tests run: the same cases hold
// on both, apart from what the system's own paths look like.
#include "platform/System.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/InstanceLock.h"
#include "platform/RegisterFile.h"
#include "platform/ScratchFolder.h"
#include "support/OutputReaders.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// Bytes that a file opened in text mode would change: a CR LF pair, a lone CR, and the 0x1A that
// ends a text file on Windows.
const std::string kTextModeBytes(
    "A\r\nB\x1A"
    "C\rD\n\x1A",
    10);

TEST(System, RegisterFilesAreReadByteForByte) {
    test::TempFolder folder;
    const std::string path = folder.Write("ej_0001.rep", kTextModeBytes);
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), static_cast<std::int64_t>(kTextModeBytes.size()));
    std::vector<unsigned char> all;
    ASSERT_TRUE(file->ReadAll(all));
    EXPECT_EQ(std::string(all.begin(), all.end()), kTextModeBytes);
    char tail[4] = {};
    EXPECT_EQ(file->ReadAt(6, tail, sizeof tail), 4U);
    EXPECT_EQ(std::string(tail, 4), kTextModeBytes.substr(6));
}

TEST(System, OutputsAreWrittenByteForByteOverTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.Write("report.txt", "old");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, kTextModeBytes, &error)) << error;
    std::optional<RegisterFile> written = RegisterFile::Open(path);
    ASSERT_TRUE(written);
    std::vector<unsigned char> all;
    ASSERT_TRUE(written->ReadAll(all));
    EXPECT_EQ(std::string(all.begin(), all.end()), kTextModeBytes);
    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"report.txt"});
}

TEST(System, NamesOutsideAsciiAreUtf8) {
    test::TempFolder folder;
    const std::string inside = folder.File("K\xC3\xA4ssa");  // "Kässa"
    ASSERT_TRUE(MakePrivateFolder(inside));
    EXPECT_EQ(KindOfPath(inside), PathKind::Other);
    const std::string report = folder.Write("K\xC3\xA4ssa/GR_TM\xC3\xA9.REP", "x");
    EXPECT_EQ(KindOfPath(report), PathKind::PlainFile);
    EXPECT_EQ(NamesInFolder(inside + "/").size(), 3U);  // ".", ".." and the report
    EXPECT_EQ(FindRegisterFiles(inside + "/", {"gr_tm*.re?"}),
              std::vector<std::string>{inside + "/GR_TM\xC3\xA9.REP"});
    EXPECT_TRUE(RegisterFile::Open(inside + "/gr_tm\xC3\xA9.rep"));
    std::string error;
    EXPECT_TRUE(WriteFileAtomically(inside + "/\xC3\xB6ut.txt", "out", &error)) << error;
    EXPECT_EQ(KindOfPath(inside + "/\xC3\xB6ut.txt"), PathKind::PlainFile);
}

TEST(System, AScratchFolderOutsideAsciiIsRemoved) {
    std::string path;
    {
        const ScratchFolder scratch("K\xC3\xA4ssa");  // "Kässa"
        path = scratch.Path();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(KindOfPath(path), PathKind::Other);
        const std::string inside = path + "/report.txt";
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(inside, "out", &error)) << error;
    }
    EXPECT_EQ(KindOfPath(path), PathKind::Missing);
}

TEST(System, ShellPatternsIgnoreCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"gr_tm*.re?", "GR_TM001.REP", true},
        {"gr_tm*.re?", "gr_tm.rex", true},
        {"gr_tm*.re?", "gr_tm001.rep.bak", false},
        {"ej_*.rep", "EJ_0001.REP", true},
        {"ej_*.rep", "ej0001.rep", false},
        {"stock*.frt", "Stock.FRT", true},
        {"[a-c]x", "Bx", true},
        {"[a-c]x", "dx", false},
        {"[!a]x", "bx", true},
        {"[!a]x", "Ax", false},
        {"*", "", true},
        {"?", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
        EXPECT_EQ(MatchesPatternIgnoringCase(c.pattern, c.name), c.matches);
    }
}

TEST(System, PathsSplitAtTheSystemsSeparators) {
    struct Case {
        const char* path;
        std::size_t folderLength;
    };
    const Case cases[] = {
        {"report.rep", 0},
        {"/srv/register/report.rep", 14},
        {"register/", 9},
#ifdef _WIN32
        {"C:\\register\\GR_TM001.REP", 12},
        {"C:GR_TM001.REP", 2},
        {"\\\\server\\share\\ej_0001.rep", 15},
        {"register\\sub/ej.rep", 13},
#else
        {"C:\\register\\GR_TM001.REP", 0},  // a "\" is a letter of the name
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPartLength(c.path), c.folderLength);
    }
}

// A child's work enters a folder of its own and writes to both streams, in every way the tool
// writes to them; afterwards this process is where it was and writes where it wrote before: on
// Windows the work runs in this process itself.
TEST(System, AChildsWorkLeavesTheFolderAndTheStreamsAsTheyWere) {
    test::TempFolder folder;
    const std::string entered = folder.File("register");
    ASSERT_TRUE(MakePrivateFolder(entered));
    const std::string before = std::filesystem::current_path().string();
    struct Case {
        const char* name;
        std::function<int()> work;
        std::string output;
        std::string errors;
        int status;
    };
    std::vector<Case> cases;
    cases.push_back({"enters a folder and writes",
                     [&entered] {
                         static_cast<void>(MakeCurrentFolder(entered));
                         std::fwrite(kTextModeBytes.data(), 1, kTextModeBytes.size(), stdout);
                         std::cout << "cout";
                         std::fprintf(stderr, "stderr\n");
                         std::cerr << "cerr\n";
                         return 3;
                     },
                     kTextModeBytes + "cout", "stderr\ncerr\n", 3});
    cases.push_back({"starts where the one before started",
                     [] {
                         std::cout << std::filesystem::current_path().string();
                         return 0;
                     },
                     before, "", 0});
    // A work that throws ends as a child that did not exit by itself, and says why; the
    // exception never reaches the caller's objects (on Windows the work runs in this process,
    // which goes on).
    cases.push_back({"throws", []() -> int { throw std::runtime_error("no table"); }, "",
                     "stopped by a failure: no table\n", 1});
    cases.push_back({"runs out of memory", []() -> int { throw std::bad_alloc(); }, "",
                     "stopped: not enough memory\n", 1});
    std::map<long, const Case*> started;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::printf("out before\n");
    std::fprintf(stderr, "err before\n");
    for (const Case& c : cases) {
        const std::string name = folder.File(c.name);
        started[StartChildProcess(c.work, name + ".out", name + ".err")] = &c;
    }
    std::map<const Case*, int> statuses;
    int status = 0;
    for (long id; (id = WaitForChildProcess(status)) > 0;) {
        statuses[started.at(id)] = status;
    }
    std::printf("out after\n");
    std::fprintf(stderr, "err after\n");
    std::fflush(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "err before\nerr after\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "out before\nout after\n");
    EXPECT_EQ(std::filesystem::current_path().string(), before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder.File(c.name);
        EXPECT_EQ(statuses[&c], c.status);
        EXPECT_EQ(test::FileBytes(name + ".out"), c.output);
        EXPECT_EQ(test::FileBytes(name + ".err"), c.errors);
    }
}

TEST(System, TheSuiteRunsOnce) {
    test::TempFolder runtime;
    const test::ScopedEnv folder("XDG_RUNTIME_DIR", runtime.Path().string().c_str());
    const std::string name = "VIEWERSET-" + runtime.Path().filename().string();
    EXPECT_EQ(ClaimInstanceLock(name), InstanceLock::Acquired);
    EXPECT_EQ(ClaimInstanceLock(name), InstanceLock::HeldElsewhere);
}

}  // namespace
}  // namespace ecr
