#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "platform/FilesRead.h"
#include "platform/InterruptCleanup.h"
#include "platform/RegisterFile.h"
#include "support/SignalAtCall.h"
#include "support/StatusAssertion.h"
#include "support/TempFolder.h"
#include "support/UnnamedFiles.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t Mode(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Every entry under `folder`, links not followed, as paths from it, sorted.
std::vector<std::string> EntriesUnder(const fs::path& folder) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        entries.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// What the filesystem of the target's folder allows: unnamed files, or only named ones (a memory
// stick's, a network share's).
enum class Filesystem { Unnamed, NamedOnly };

constexpr Filesystem kFilesystems[] = {Filesystem::Unnamed, Filesystem::NamedOnly};

const char* FilesystemText(Filesystem filesystem) {
    return filesystem == Filesystem::Unnamed ? "unnamed files" : "named files only";
}

// Runs `body`, which checks with EXPECT, as on such a filesystem; without unnamed files it runs
// in a child process, which reports its own failures.
void OnFilesystem(Filesystem filesystem, const std::function<void()>& body) {
    if (filesystem == Filesystem::Unnamed) {
        body();
        return;
    }
    EXPECT_EQ(test::RunInChild([&] {
                  test::RefuseUnnamedFiles();
                  body();
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
}

bool TemporaryFolderMakesUnnamedFiles() {
    return test::MakesUnnamedFiles(fs::temp_directory_path());
}

// Sets the process's umask for one test.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

  private:
    mode_t old_;
};

TEST(AtomicFile, WritesANewFileUnderTheUmask) {
    test::TempFolder folder;
    Umask mask(027);
    const std::string path = folder.File("report.txt");
    ASSERT_TRUE(test::Succeeded(WriteFileAtomically(path, "line 1\r\nline 2\r\n")));
    EXPECT_EQ(Contents(path), "line 1\r\nline 2\r\n");
    EXPECT_EQ(Mode(path), 0640U);
    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"report.txt"});
}

TEST(AtomicFile, ReplacingKeepsThePermissionBits) {
    test::TempFolder folder;
    Umask mask(077);
    const std::string path = folder.Write("Hourgrid.INI", "old");
    fs::permissions(path, fs::perms(0664));
    ASSERT_TRUE(test::Succeeded(WriteFileAtomically(path, "new")));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Mode(path), 0664U);
    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"Hourgrid.INI"});
}

TEST(AtomicFile, ALinkedTargetIsWrittenThroughTheLink) {
    test::TempFolder folder;
    fs::create_directory(folder.Path() / "real");
    const std::string real = folder.Write("real/Shelfcount.INI", "old");
    const std::string link = folder.File("Shelfcount.INI");
    fs::create_symlink(real, link);
    ASSERT_TRUE(test::Succeeded(WriteFileAtomically(link, "new")));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "new");
    EXPECT_EQ(test::FileNamesIn(folder.Path() / "real"),
              std::vector<std::string>{"Shelfcount.INI"});
}

// A link that names no file yet is written through too: the file it names is made, the link
// stays. A relative link is taken from its own folder, a chain is followed to its end, and links
// that go round in a loop are refused with nothing written.
TEST(AtomicFile, ALinkToNoFileYetIsWrittenThrough) {
    struct Link {
        const char* name;
        const char* target;
        bool absolute = false;  // `target` is then taken from the test's folder
    };
    struct Case {
        const char* name;
        std::vector<Link> links;
        const char* written;  // the file that holds the new bytes; nullptr for a refusal
    };
    const Case cases[] = {
        {"absolute", {{"Hourgrid.INI", "real/Hourgrid.INI", true}}, "real/Hourgrid.INI"},
        {"relative to the link's folder",
         {{"sub/export.txt", "../real/export.txt"}},
         "real/export.txt"},
        {"chain", {{"a.txt", "sub/b.txt"}, {"sub/b.txt", "c.txt"}}, "sub/c.txt"},
        {"chain ending in an absolute link",
         {{"a.txt", "sub/b.txt"}, {"sub/b.txt", "real/c.txt", true}},
         "real/c.txt"},
        {"loop", {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}}, nullptr},
        {"link to itself", {{"a.txt", "a.txt"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        fs::create_directory(folder.Path() / "real");
        fs::create_directory(folder.Path() / "sub");
        for (const Link& link : c.links) {
            fs::create_symlink(link.absolute ? fs::path(folder.File(link.target)) : link.target,
                               folder.File(link.name));
        }
        const std::string target = folder.File(c.links.front().name);
        const Status written = WriteFileAtomically(target, "new");
        std::vector<std::string> entries{"real", "sub"};
        for (const Link& link : c.links) {
            entries.push_back(link.name);
        }
        if (c.written != nullptr) {
            ASSERT_TRUE(test::Succeeded(written));
            EXPECT_EQ(Contents(folder.File(c.written)), "new");
            entries.push_back(c.written);
        } else {
            EXPECT_FALSE(written.ok());
            EXPECT_EQ(written.message(), target + ": Too many levels of symbolic links");
        }
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(EntriesUnder(folder.Path()), entries);
        for (const Link& link : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder.File(link.name))) << link.name;
        }
    }
}

// A register file once read is never the target of a write, under whatever name leads to it; a
// file that merely sits in its place later, or next to it, is written as any other.
TEST(AtomicFile, RefusesAFileTheReportWasReadFrom) {
    struct Case {
        const char* name;
        // The path to write, made in `folder` where `read` is the file read.
        std::function<std::string(const test::TempFolder& folder, const std::string& read)> output;
        bool refused;
    };
    const Case cases[] = {
        {"the same path", [](const auto&, const std::string& read) { return read; }, true},
        {"a relative path",
         [](const auto&, const std::string& read) {
             return fs::path(read).lexically_relative(fs::current_path()).string();
         },
         true},
        {"a path through its folder's parent",
         [](const auto& folder, const auto&) { return folder.File("real/../real/EJ_0001.REP"); },
         true},
        {"a symbolic link",
         [](const auto& folder, const std::string& read) {
             fs::create_symlink(read, folder.File("journal.txt"));
             return folder.File("journal.txt");
         },
         true},
        {"a chain of relative links",
         [](const auto& folder, const auto&) {
             fs::create_symlink("real/EJ_0001.REP", folder.File("b.txt"));
             fs::create_symlink("b.txt", folder.File("a.txt"));
             return folder.File("a.txt");
         },
         true},
        {"a hard link",
         [](const auto& folder, const std::string& read) {
             fs::create_hard_link(read, folder.File("journal.txt"));
             return folder.File("journal.txt");
         },
         true},
        {"another file of the folder",
         [](const auto& folder, const auto&) { return folder.Write("real/EJ_0002.REP", "x"); },
         false},
        {"a new file where the read one was deleted",
         [](const auto& folder, const std::string& read) {
             fs::remove(read);
             return folder.Write("real/EJ_0001.REP", "the next journal");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        fs::create_directory(folder.Path() / "real");
        const std::string read = folder.Write("real/EJ_0001.REP", "the journal");
        ASSERT_TRUE(RegisterFile::Open(read));
        const std::string output = c.output(folder, read);
        AtomicFile file(output);
        const Status opened = file.Open();
        EXPECT_EQ(file.TargetWasRead(), c.refused);
        if (c.refused) {
            EXPECT_FALSE(opened.ok());
            const std::string named =
                fs::is_symlink(output) ? fs::canonical(output).string() : output;
            EXPECT_EQ(opened.message(),
                      named + ": the report was read from this file; choose another name");
            EXPECT_EQ(Contents(read), "the journal");
        } else {
            ASSERT_TRUE(test::Succeeded(opened));
            ASSERT_TRUE(test::Succeeded(file.Write("new")));
            EXPECT_TRUE(test::Succeeded(file.Commit()));
            EXPECT_EQ(Contents(output), "new");
        }
    }
}

// What a register folder's run refuses besides (FilesRead.h's check): asked before the first
// byte and again just before the rename, with the target's real path.
TEST(AtomicFile, AsksTheOutputCheckAtOpenAndAtCommit) {
    test::TempFolder folder;
    const std::string target = fs::canonical(folder.Write("report.txt", "old")).string();
    fs::create_symlink("report.txt", folder.File("latest.txt"));
    std::vector<std::string> asked;
    bool refuse = false;
    SetOutputTargetCheck([&](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        return refuse ? std::optional<std::string>(path + ": refused") : std::nullopt;
    });
    {
        AtomicFile file(folder.File("latest.txt"));
        ASSERT_TRUE(test::Succeeded(file.Open()));
        ASSERT_TRUE(test::Succeeded(file.Write("new")));
        refuse = true;
        const Status committed = file.Commit();
        EXPECT_FALSE(committed.ok());
        EXPECT_TRUE(file.TargetWasRead());
        EXPECT_EQ(committed.message(), target + ": refused");
    }
    EXPECT_EQ(asked, (std::vector<std::string>{target, target}));
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(test::FileNamesIn(folder.Path()),
              (std::vector<std::string>{"latest.txt", "report.txt"}));

    AtomicFile refused(folder.File("next.txt"));
    const Status opened = refused.Open();
    EXPECT_FALSE(opened.ok());
    EXPECT_TRUE(refused.TargetWasRead());
    EXPECT_EQ(opened.message(), folder.File("next.txt") + ": refused");
    SetOutputTargetCheck({});
    EXPECT_TRUE(test::Succeeded(WriteFileAtomically(target, "new")));
}

// What is not a plain file has nothing to replace: the bytes go to it as they are written, and
// nothing is made beside it.
TEST(AtomicFile, WritesStraightToWhatIsNoPlainFile) {
    test::TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("pipe", folder.File("link"));
    EXPECT_TRUE(test::Succeeded(WriteFileAtomically("/dev/null", "new")));
    for (const std::string& target : {pipe, folder.File("link")}) {
        SCOPED_TRACE(target);
        std::string read;
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        AtomicFile file(target);
        ASSERT_TRUE(test::Succeeded(file.Open()));
        EXPECT_EQ(file.TemporaryPath(), target);
        ASSERT_TRUE(test::Succeeded(file.Write("line 1\n")));
        ASSERT_TRUE(test::Succeeded(file.Write("line 2\n")));
        char bytes[64];
        const ssize_t got = ::read(reader, bytes, sizeof bytes);
        EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0),
                  "line 1\nline 2\n")
            << "written before the commit";
        EXPECT_TRUE(test::Succeeded(file.Commit()));
        ::close(reader);
    }
    EXPECT_EQ(test::FileNamesIn(folder.Path()), (std::vector<std::string>{"link", "pipe"}));
}

TEST(AtomicFile, RefusesTargetsThatAreNotWritablePlainFiles) {
    test::TempFolder folder;
    const std::string readOnly = folder.Write("export.txt", "kept");
    fs::permissions(readOnly, fs::perms(0444));
    fs::create_directory(folder.Path() / "folder");
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    struct Case {
        std::string target;
        std::string error;
    };
    const std::vector<Case> cases = {
        {readOnly, readOnly + ": the file is read-only"},
        {folder.File("folder"), folder.File("folder") + ": not a plain file"},
        {pipe, pipe + ": nothing reads from the pipe"},
        {"/dev/full", "cannot write /dev/full: No space left on device"},
        {folder.File("missing/x.txt"),
         "cannot create a file in " + folder.File("missing/") + ": No such file or directory"},
        {folder.Path().string() + "/", folder.Path().string() + "/: not a file name"},
    };
    for (const auto& c : cases) {
        const Status written = WriteFileAtomically(c.target, "new");
        EXPECT_FALSE(written.ok()) << c.target;
        EXPECT_EQ(written.message(), c.error);
    }
    EXPECT_EQ(Contents(readOnly), "kept");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(test::FileNamesIn(folder.Path()),
              (std::vector<std::string>{"export.txt", "folder", "pipe"}));
}

// A write that fails half-way (here at the file size limit) leaves the old file and no debris.
TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.Write("export.txt", "the old export");
    const std::string big(64 * 1024, 'x');
    const int status = test::RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 1;
        }
        const Status written = WriteFileAtomically(path, big);
        if (written.ok()) {
            return 1;
        }
        return written.message() == "cannot write " + path + ": File too large" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Contents(path), "the old export");
    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"export.txt"});
}

// A folder the user may not write to: as root the check runs as an unprivileged user.
TEST(AtomicFile, AFolderWithoutWritePermissionFailsCleanly) {
    test::TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0755));
    const std::string path = folder.Write("export.txt", "kept");
    fs::permissions(path, fs::perms(0666));
    fs::permissions(folder.Path(), fs::perms(0555));
    const int status = test::RunInChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return 1;
        }
        const Status written = WriteFileAtomically(path, "new");
        if (written.ok()) {
            return 2;
        }
        return written.message() ==
                       "cannot create a file in " + folder.Path().string() + "/: Permission denied"
                   ? 0
                   : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Contents(path), "kept");
    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"export.txt"});
}

// Until the commit nobody sees the temporary: it has no name, or a short hidden one, and it goes
// with the writer unless committed. A writer given its path may write it by name.
TEST(AtomicFile, TheTemporaryFileGoesUnlessCommitted) {
    if (!TemporaryFolderMakesUnnamedFiles()) {
        GTEST_SKIP() << "the temporary folder's filesystem makes no unnamed files";
    }
    for (const Filesystem filesystem : kFilesystems) {
        SCOPED_TRACE(FilesystemText(filesystem));
        test::TempFolder folder;
        const std::string path = folder.Write("book.xlsx", "old");
        OnFilesystem(filesystem, [&] {
            {
                AtomicFile file(path);
                ASSERT_TRUE(test::Succeeded(file.Open()));
                ASSERT_TRUE(test::Succeeded(file.Write("half")));
                EXPECT_FALSE(file.Open().ok());
                std::vector<std::string> names = test::FileNamesIn(folder.Path());
                if (filesystem == Filesystem::NamedOnly) {
                    ASSERT_EQ(names.size(), 2U);
                    EXPECT_EQ(names.front().substr(0, 4), ".ecr");
                    EXPECT_EQ(names.front().size(), 12U);
                    EXPECT_EQ(file.TemporaryPath(), folder.File(names.front()));
                    names.erase(names.begin());
                }
                EXPECT_EQ(names, std::vector<std::string>{"book.xlsx"});
            }
            EXPECT_EQ(Contents(path), "old");
            EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"book.xlsx"});

            AtomicFile file(path);
            ASSERT_TRUE(test::Succeeded(file.Open()));
            std::ofstream(file.TemporaryPath(), std::ios::binary | std::ios::trunc) << "by name";
            ASSERT_TRUE(test::Succeeded(file.Commit()));
            EXPECT_FALSE(file.Commit().ok());
            EXPECT_EQ(Contents(path), "by name");
            EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"book.xlsx"});
        });
    }
}

// An export stopped by a signal while it writes leaves the old file as it was and no temporary:
// at the flush, when every byte is written, and at the close, once an unnamed file has its
// temporary name. A kill cannot be handled, so only an unnamed file guards against it.
TEST(AtomicFile, AnInterruptedWriteLeavesTheOldFileAndNoTemporary) {
    if (!TemporaryFolderMakesUnnamedFiles()) {
        GTEST_SKIP() << "the temporary folder's filesystem makes no unnamed files";
    }
    struct Case {
        const char* name;
        long call;
        int signal;
        Filesystem filesystem;
    };
    const Case cases[] = {
        {"Ctrl+C at the flush", SYS_fsync, SIGINT, Filesystem::Unnamed},
        {"SIGTERM at the flush", SYS_fsync, SIGTERM, Filesystem::Unnamed},
        {"SIGKILL at the flush", SYS_fsync, SIGKILL, Filesystem::Unnamed},
        {"Ctrl+C once named", SYS_close, SIGINT, Filesystem::Unnamed},
        {"SIGTERM once named", SYS_close, SIGTERM, Filesystem::Unnamed},
        {"Ctrl+C at the flush", SYS_fsync, SIGINT, Filesystem::NamedOnly},
        {"SIGTERM at the flush", SYS_fsync, SIGTERM, Filesystem::NamedOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + FilesystemText(c.filesystem));
        test::TempFolder folder;
        const std::string path = folder.Write("export.txt", "the old export");
        const test::Interruption stopped = test::SignalAtCall(folder.Path(), c.call, c.signal, [&] {
            if (c.filesystem == Filesystem::NamedOnly) {
                test::RefuseUnnamedFiles();
            }
            InstallInterruptCleanup();
            static_cast<void>(WriteFileAtomically(path, "the new export"));  // stopped
        });
        ASSERT_TRUE(stopped.reached) << "the write never got there";
        EXPECT_TRUE(WIFSIGNALED(stopped.status) && WTERMSIG(stopped.status) == c.signal)
            << "wait status " << stopped.status;
        EXPECT_EQ(Contents(path), "the old export");
        EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"export.txt"});
    }
}

// The temporary's name is short, so that any name the filesystem takes, up to 255 bytes, can be
// written; a longer one is refused with the system's message.
TEST(AtomicFile, AnyNameTheFilesystemTakesIsWritten) {
    const std::size_t lengths[] = {1, 200, 247, 248, 255, 256};
    for (const Filesystem filesystem : kFilesystems) {
        for (const std::size_t length : lengths) {
            SCOPED_TRACE(std::string(FilesystemText(filesystem)) + ", a name of " +
                         std::to_string(length) + " bytes");
            test::TempFolder folder;
            const std::string name(length, 'n');
            const std::string path = folder.File(name);
            OnFilesystem(filesystem, [&] {
                const Status written = WriteFileAtomically(path, "new");
                if (length <= 255) {
                    EXPECT_TRUE(test::Succeeded(written));
                    EXPECT_EQ(Contents(path), "new");
                    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{name});
                } else {
                    EXPECT_FALSE(written.ok());
                    EXPECT_EQ(written.message(), path + ": File name too long");
                    EXPECT_TRUE(test::FileNamesIn(folder.Path()).empty());
                }
            });
        }
    }
}

}  // namespace
}  // namespace ecr
