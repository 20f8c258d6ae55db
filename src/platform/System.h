#pragma once
// The operating system's calls beneath the register files, the profiles and the outputs, in one
// place: posix/ holds the side for Linux and the other POSIX systems, windows/ the side for
// Windows; the build compiles one of them. Paths are UTF-8 on both (on Windows they are handed to
// the system's wide-character calls), and files are opened in binary mode. The other classes of
// this folder whose work is the system's own (AtomicFile, ChildProcesses, FilesRead,
// InstanceLock, InterruptCleanup, LargeAllocation, ScopedCLocale, ProfilePathFor) have their two
// sides there too.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace ecr {

enum class PathKind {
    PlainFile,
    Missing,  // nothing of that name, nor a folder on the way to it
    Other,    // a folder, a pipe, a device
    Failed,   // the system could not tell (no permission to look, a loop of links)
};

// What `path` names, symbolic links followed.
PathKind KindOfPath(const std::string& path);

// The names in `folder` ("" for the current one), in the order the system lists them; none when
// it cannot be read.
std::vector<std::string> NamesInFolder(const std::string& folder);

// Whether `name` matches the shell pattern `pattern` (*, ?, [...]) without regard to case.
bool MatchesPatternIgnoringCase(const std::string& pattern, const std::string& name);

// Whether `a` and `b` are the same text without regard to the case of their letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether `c` ends a folder in a path: "/" on POSIX systems, "\" or "/" on Windows.
bool IsPathSeparator(char c);
// `folder` ending in a separator, the system's own ("/", on Windows "\") where it has none;
// "" (the current folder) stays "".
std::string WithFolderSeparator(const std::string& folder);
// The length of the folder part of `path` with its final separator (on Windows also a drive's
// "C:"); 0 for a bare name.
std::size_t FolderPartLength(std::string_view path);

// A file opened for reading: never created, never truncated, and never a pipe the open would
// wait on. -1 when it cannot be opened or is no plain file.
int OpenPlainFileForReading(const std::string& path);
// Up to `length` bytes at `offset`, in one call of the system (an interrupted call is repeated):
// the number read, 0 at the end of the file; nothing on a read error.
std::optional<std::size_t> ReadSomeAt(int fd, void* dest, std::size_t length, std::int64_t offset);
// Up to `length` bytes at the position of `fd`, a pipe or a file, in one call of the system (an
// interrupted call is repeated): the number read, 0 at the end; nothing on a read error.
std::optional<std::size_t> ReadSome(int fd, void* dest, std::size_t length);
// The size of the open file; -1 when the system cannot tell.
std::int64_t SizeOfOpenFile(int fd);
// The whole of `bytes`, at the file's position. False, with errno set, on failure.
[[nodiscard]] bool WriteWhole(int fd, std::string_view bytes);
// Up to `length` bytes of the open file `source` at `offset` written to `target` at its position
// by the system itself, the bytes never passing through the process (on Linux copy_file_range
// onto a plain file, sendfile onto anything else): the number written, 0 at the end of `source`.
// Nothing, with errno set, where the system cannot for these two or the copy fails: the caller
// goes on reading and writing, which names the side that failed.
std::optional<std::size_t> CopySomeInSystem(int source, std::int64_t offset, int target,
                                            std::size_t length);
// Up to `length` bytes of the pipe `source` moved onto `target` by the system itself, the pages
// of the pipe never passing through the process (on Linux splice): the number moved, 0 at the
// end of the pipe. Nothing, with errno set, as CopySomeInSystem.
std::optional<std::size_t> MoveSomeFromPipe(int source, int target, std::size_t length);
// The bytes the pipe `fd` holds at most; nothing when it is no pipe or the system cannot tell.
std::optional<std::size_t> PipeCapacity(int fd);
void CloseFile(int fd);

// Makes the folder `path`, open to its owner alone where the system has such rights. False when
// it is not made (it may exist already).
bool MakePrivateFolder(const std::string& path);
// A new, empty folder of the user's own in `parent`, named `prefix` and six random letters and
// digits; nothing when none can be made.
std::optional<std::string> MakeUniqueFolder(const std::string& parent, std::string_view prefix);
// MakeUniqueFolder among the temporary files.
std::optional<std::string> MakeScratchFolder(std::string_view prefix);
// Whether `path` is itself a folder (not a link to one) that belongs to the user: on POSIX
// systems owned by the user's id; on Windows any folder that is no reparse point, the user's
// temporary folder being closed to others by its rights.
bool IsOwnFolder(const std::string& path);
// Makes the file at `path` read-only for everyone, its owner too.
Status MakeFileReadOnly(const std::string& path);
// `path` taken from the current folder; `path` itself when the system cannot tell.
std::string AbsolutePath(const std::string& path);
// Makes `folder` the current folder; when it cannot be entered, a failure with the system's
// reason ("Not a directory", "Permission denied").
Status MakeCurrentFolder(const std::string& folder);

// Standard output and standard error take the bytes as they are: on Windows the C library would
// otherwise write every LF as CR LF (and a CR LF as CR CR LF).
void UseBinaryStandardStreams();

// A program of the Windows desktop (no console of its own) writes its standard output and error
// to the console of the command prompt it was started from, where they go nowhere else; on POSIX
// systems they are there already.
void UseParentConsole();

// Whether standard error is a terminal (or, on Windows, a console).
bool StandardErrorIsTerminal();

// Standard error goes to the null device while the object lives: for a library call that prints
// its own lines there, where the caller gives its own message with the reason instead. Only
// where no other thread writes to standard error meanwhile (the command-line tool).
class StandardErrorSilenced {
  public:
    StandardErrorSilenced();
    ~StandardErrorSilenced();
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

  private:
    int saved_ = -1;  // standard error's own descriptor, -1 when it was left as it was
};

}  // namespace ecr
