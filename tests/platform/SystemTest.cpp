// The system's side of the platform layer, on whichever system the tests run: the same cases hold
// on both, apart from what the system's own paths look like.
#include "platform/System.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TextModeBytes.h"
#include "platform/AtomicFile.h"
#include "platform/InstanceLock.h"
#include "platform/RegisterFile.h"
#include "platform/ScratchFolder.h"
#include "support/OutputReaders.h"
#include "support/ScopedEnv.h"
#include "support/StatusAssertion.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using test::kTextModeBytes;

TEST(System, RegisterFilesAreReadByteForByte) {
    test::TempFolder folder;
    const std::string path = folder.Write("ej_0001.rep", kTextModeBytes);
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), static_cast<std::int64_t>(kTextModeBytes.size()));
    std::vector<unsigned char> all;
    ASSERT_TRUE(file->ReadAll(all));
    EXPECT_EQ(std::string(all.begin(), all.end()), kTextModeBytes);
    // Offset 6 leaves the last four bytes, a CR, "D", an LF and the 0x1A. Translated line ends
    // would move them, and a read that took the first 0x1A, at offset 4, for the end would not
    // reach them.
    char tail[4] = {};
    EXPECT_EQ(file->ReadAt(6, tail, sizeof tail), 4U);
    EXPECT_EQ(std::string(tail, 4), kTextModeBytes.substr(6));
}

TEST(System, OutputsAreWrittenByteForByteOverTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.Write("report.txt", "old");
    ASSERT_TRUE(test::Succeeded(WriteFileAtomically(path, kTextModeBytes)));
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
    EXPECT_TRUE(test::Succeeded(WriteFileAtomically(inside + "/\xC3\xB6ut.txt", "out")));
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
        ASSERT_TRUE(test::Succeeded(WriteFileAtomically(inside, "out")));
    }
    EXPECT_EQ(KindOfPath(path), PathKind::Missing);
}

TEST(System, ShellPatternsIgnoreCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The pattern has to cover the whole name: in "gr_tm001.rep.bak" the "*" can take "001.rep",
    // but ".bak" does not fit ".re?". An underscore stands for itself, so "ej0001.rep" fails
    // "ej_*.rep". Sets ignore case as well, which is why "[!a]" refuses "A". A "*" accepts no
    // characters at all, while a "?" needs one.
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
        // Counts the last separator too: "/srv/register/" is 14 characters, and "register/" is all
        // folder with no name after it. On Windows a drive prefix without a separator also belongs
        // to the folder, so "C:GR_TM001.REP" gives 2.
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

// Bytes of every value, in a run whose length is no multiple of a page.
std::string PatternedBytes(std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

#ifndef _WIN32
// Copies `source` from `offset` onto `target` by the system until the end: false when it
// cannot.
bool CopyToEnd(int source, std::int64_t offset, int target) {
    for (;;) {
        const std::optional<std::size_t> copied = CopySomeInSystem(source, offset, target, 4096);
        if (!copied || *copied == 0) {
            return copied.has_value();
        }
        offset += static_cast<std::int64_t>(*copied);
    }
}
#endif

// The system copies a file's bytes from any place onto a plain file and onto a pipe, after
// what they hold already; onto a file opened to append (and on Windows onto anything) it copies
// nothing and says so, for the caller to read and write instead.
TEST(System, CopiesAFilesBytesWhereTheSystemCan) {
    test::TempFolder folder;
    const std::string bytes = PatternedBytes(3 * 4096 + 123);
    const int source = OpenPlainFileForReading(folder.Write("0.out", bytes));
    ASSERT_GE(source, 0);
    const std::string copied = "head" + bytes.substr(5);
#ifdef _WIN32
    const int target = ::_open(folder.File("joined").c_str(), _O_WRONLY | _O_CREAT | _O_BINARY,
                               _S_IREAD | _S_IWRITE);
    ASSERT_GE(target, 0);
    EXPECT_FALSE(CopySomeInSystem(source, 0, target, 4096));
    CloseFile(target);
#else
    struct Case {
        const char* name;
        int flags;
        bool copies;
    };
    for (const Case& c :
         {Case{"a plain file", 0, true}, Case{"a file to append to", O_APPEND, false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(std::string(c.name));
        const int target = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | c.flags, 0600);
        ASSERT_GE(target, 0);
        ASSERT_TRUE(WriteWhole(target, "head"));
        EXPECT_EQ(CopyToEnd(source, 5, target), c.copies);
        CloseFile(target);
        EXPECT_EQ(test::FileBytes(path), c.copies ? copied : "head");
    }
    // All of it fits into the pipe, which is read once the copy is done.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ASSERT_TRUE(WriteWhole(pipe[1], "head"));
    EXPECT_TRUE(CopyToEnd(source, 5, pipe[1]));
    CloseFile(pipe[1]);
    std::string piped;
    char block[4096];
    for (ssize_t n; (n = ::read(pipe[0], block, sizeof block)) > 0;) {
        piped.append(block, static_cast<std::size_t>(n));
    }
    CloseFile(pipe[0]);
    EXPECT_EQ(piped, copied);
#endif
    CloseFile(source);
}

TEST(System, TheSuiteRunsOnce) {
    test::TempFolder runtime;
    const test::ScopedEnv folder("XDG_RUNTIME_DIR", runtime.Path().string().c_str());
    // The temporary folder's name makes the claim's name particular to this run, so that another
    // run of the tests on the same machine does not already hold it.
    const std::string name = "VIEWERSET-" + runtime.Path().filename().string();
    EXPECT_EQ(ClaimInstanceLock(name), InstanceLock::Acquired);
    // The second claim comes from the same process and is still refused, so the first one outlasts
    // the call that made it.
    EXPECT_EQ(ClaimInstanceLock(name), InstanceLock::HeldElsewhere);
}

}  // namespace
}  // namespace ecr
