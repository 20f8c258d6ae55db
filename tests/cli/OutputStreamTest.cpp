// The stream a batch joins its folders' outputs into: bytes pending, whole files and ended pipes
// appended come out in their order, byte for byte, whatever takes them (a pipe, a plain file, a
// file opened to append, an -o file), whether the system copies or moves them or this process
// does.
#include "cli/OutputStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/System.h"
#include "support/OutputReaders.h"
#include "support/TempFolder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ecr::cli {
namespace {

// Bytes of every value, in a run whose length is no multiple of a page.
std::string PatternedBytes(std::size_t length, int seed) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251 + static_cast<std::size_t>(seed)) & 0xFF);
    }
    return bytes;
}

// Folders' files: one that stays pending with the header, one of more than two blocks, and one
// after it; a file that cannot be read adds nothing between them.
class Appended {
  public:
    Appended()
        : small_(folder_.Write("0.out", "a,1\r\nb,2\r\n")),
          large_(folder_.Write("1.out", PatternedBytes((std::size_t{5} << 19) + 77, 1))),
          last_(folder_.Write("2.out", PatternedBytes(4099, 2))) {}

    // Writes them after the header; whether every file that exists was read and the one missing
    // was not, and the stream finished.
    bool WriteInto(OutputStream& out) const {
        out.Pending() = "folder,file\r\n";
        const bool read = out.AppendFile(small_) && out.AppendFile(large_) &&
                          !out.AppendFile(folder_.File("missing.out")) && out.AppendFile(last_);
        return read && out.Finish().ok();
    }

    std::string Expected() const {
        return "folder,file\r\n" + test::FileBytes(small_) + test::FileBytes(large_) +
               test::FileBytes(last_);
    }

  private:
    test::TempFolder folder_;
    std::string small_;
    std::string large_;
    std::string last_;
};

TEST(OutputStream, AppendedFilesFollowThePendingBytesIntoAnOutputFile) {
    const Appended files;
    test::TempFolder out;
    const std::string target = out.Write("joined.csv", "OLD\n");
    OutputStream stream(target);
    EXPECT_TRUE(files.WriteInto(stream));
    EXPECT_EQ(test::FileBytes(target), files.Expected());
}

#ifndef _WIN32
// Where standard output goes: a pipe read as it is written (of the system's own size, or of
// `pipeSize` bytes), or the file `path` opened with `fileFlags`.
struct StandardOutput {
    const char* name;
    bool pipe;
    int pipeSize;  // 0: the system's own
    int fileFlags;
};

// What `write`, run in a child of its own, puts onto `output`; nothing when it returns false.
std::optional<std::string> Written(const StandardOutput& output, const std::string& path,
                                   const std::function<bool()>& write) {
    int fds[2] = {-1, -1};
    if (output.pipe) {
        if (::pipe(fds) != 0 ||
            (output.pipeSize > 0 && ::fcntl(fds[1], F_SETPIPE_SZ, output.pipeSize) < 0)) {
            return std::nullopt;
        }
    } else if ((fds[1] = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | output.fileFlags,
                                0600)) < 0) {
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::_exit(write() ? 0 : 1);
    }
    ::close(fds[1]);
    std::string written;
    if (fds[0] >= 0) {
        char block[65536];
        for (ssize_t n; (n = ::read(fds[0], block, sizeof block)) > 0;) {
            written.append(block, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
    }
    int status = -1;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output.pipe ? written : test::FileBytes(path);
}

// Standard output a pipe, read as it is written, or a file, plain or opened to append (where
// the system copies nothing and the bytes go through this process).
TEST(OutputStream, AppendedFilesFollowThePendingBytesOntoStandardOutput) {
    const Appended files;
    test::TempFolder out;
    for (const StandardOutput& output :
         {StandardOutput{"a pipe", true, 0, 0}, StandardOutput{"a plain file", false, 0, 0},
          StandardOutput{"a file opened to append", false, 0, O_APPEND}}) {
        SCOPED_TRACE(output.name);
        const std::optional<std::string> written = Written(output, out.File(output.name), [&] {
            OutputStream stream("");
            return files.WriteInto(stream);
        });
        EXPECT_EQ(written, files.Expected());
    }
}

// Pipes that have ended, appended between pending bytes and a file, onto standard output: a pipe
// of the system's usual size (their pages moved there), a pipe of one page (their bytes copied,
// so that its page fills), or a plain file.
TEST(OutputStream, AppendedPipesKeepTheirPlaceOntoStandardOutput) {
    const test::TempFolder out;
    const std::string file = out.Write("last.out", PatternedBytes(4099, 3));
    const std::vector<std::string> piped = {PatternedBytes(3000, 4), "", PatternedBytes(40000, 5)};
    const std::string expected =
        "folder,file\r\n" + piped[0] + "between\r\n" + piped[1] + piped[2] + test::FileBytes(file);
    for (const StandardOutput& output :
         {StandardOutput{"a pipe", true, 0, 0}, StandardOutput{"a pipe of one page", true, 4096, 0},
          StandardOutput{"a plain file", false, 0, 0}}) {
        SCOPED_TRACE(output.name);
        const std::optional<std::string> written = Written(output, out.File(output.name), [&] {
            std::vector<int> ended;
            for (const std::string& bytes : piped) {
                int ends[2];
                if (::pipe(ends) != 0 || !WriteWhole(ends[1], bytes)) {
                    return false;
                }
                ::close(ends[1]);
                ended.push_back(ends[0]);
            }
            OutputStream stream("");
            stream.Pending() = "folder,file\r\n";
            bool read = stream.AppendPipe(ended[0]);
            stream.Pending() += "between\r\n";
            read = read && stream.AppendPipe(ended[1]) && stream.AppendPipe(ended[2]) &&
                   stream.AppendFile(file);
            return read && stream.Finish().ok();
        });
        EXPECT_TRUE(written == expected);
    }
}

// Pipes whose bytes are known, all of them there, are taken without a look for their end: their
// writers still open, none waits for it to close.
TEST(OutputStream, AppendedPipesOfKnownSizeAreTakenWithoutWaitingForTheirEnd) {
    const test::TempFolder out;
    const std::vector<std::string> piped = {PatternedBytes(3000, 6), "", PatternedBytes(40000, 7)};
    for (const StandardOutput& output :
         {StandardOutput{"a pipe", true, 0, 0}, StandardOutput{"a pipe of one page", true, 4096, 0},
          StandardOutput{"a plain file", false, 0, 0}}) {
        SCOPED_TRACE(output.name);
        const std::optional<std::string> written = Written(output, out.File(output.name), [&] {
            ::alarm(10);  // a wait for an end that never comes fails the test
            OutputStream stream("");
            bool read = true;
            for (const std::string& bytes : piped) {
                int ends[2];
                read = read && ::pipe(ends) == 0 && WriteWhole(ends[1], bytes) &&
                       stream.AppendPipe(ends[0], bytes.size());
            }
            return read && stream.Finish().ok();
        });
        EXPECT_TRUE(written == piped[0] + piped[2]);
    }
}
#endif

}  // namespace
}  // namespace ecr::cli
