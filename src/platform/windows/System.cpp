#include "platform/System.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <random>
#include <system_error>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/WorkStatus.h"
#include "platform/windows/WideText.h"

namespace ecr {
namespace {

// A shell pattern's match, without regard to case: "*" any run of characters, "?" one, "[...]"
// one of a set or range ("[!...]" none of them), on the letters of the name as Windows folds them.
bool Matches(std::wstring_view pattern, std::wstring_view name) {
    const auto fold = [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); };
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == L'*') {
        // The star is tried against each length of run, from none to the whole rest of the name:
        // "*.dat" against "a.dat" fails with nothing skipped and matches once the "a" is.
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (Matches(pattern.substr(1), name.substr(skip))) {
                return true;
            }
        }
        return false;
    }
    if (name.empty()) {
        return false;
    }
    if (pattern.front() == L'[') {
        std::size_t i = 1;
        const bool negated = i < pattern.size() && (pattern[i] == L'!' || pattern[i] == L'^');
        i += negated ? 1 : 0;
        bool found = false;
        // A "]" directly after the "[" or its negation is a member and does not close the set,
        // which is what `first` is for: "[]a]" matches "]" or "a".
        for (bool first = true; i < pattern.size() && (first || pattern[i] != L']');
             first = false) {
            const wchar_t low = fold(pattern[i]);
            wchar_t high = low;
            // A "-" right before the closing "]" is a plain member: "[a-c]" takes a to c, but
            // "[a-]" takes "a" or "-".
            if (i + 2 < pattern.size() && pattern[i + 1] == L'-' && pattern[i + 2] != L']') {
                high = fold(pattern[i + 2]);
                i += 2;
            }
            found = found || (fold(name.front()) >= low && fold(name.front()) <= high);
            ++i;
        }
        if (i < pattern.size()) {
            return found != negated && Matches(pattern.substr(i + 1), name.substr(1));
        }
        // No closing "]": the "[" stands for itself.
    } else if (pattern.front() != L'?' && fold(pattern.front()) != fold(name.front())) {
        return false;
    }
    return Matches(pattern.substr(1), name.substr(1));
}

// The reason a folder cannot be entered in the C library's words where it has them, as a POSIX
// system gives it; the system's own text for the rest.
std::string FolderErrorText(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return std::strerror(ENOENT);
        case ERROR_ACCESS_DENIED:
            return std::strerror(EACCES);
        case ERROR_DIRECTORY:
            return std::strerror(ENOTDIR);
        case ERROR_FILENAME_EXCED_RANGE:
            return std::strerror(ENAMETOOLONG);
        default:
            return std::system_category().message(static_cast<int>(error));
    }
}

}  // namespace

PathKind KindOfPath(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(Widened(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        // A name that Windows cannot accept names no file, so it counts as missing too; another
        // cause, such as denied access, is a failure.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                       error == ERROR_INVALID_NAME
                   ? PathKind::Missing
                   : PathKind::Failed;
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return PathKind::Other;
    }
    return PathKind::PlainFile;
}

std::vector<std::string> NamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    // The folder must end in its separator, as FolderPartLength cuts it: "C:\data\" searches
    // "C:\data\*", while "C:\data" would search for names in "C:\" that begin with "data". Nothing
    // is filtered, so subfolders, "." and ".." are listed as well.
    const std::wstring pattern = Widened(folder.empty() ? std::string(".\\*") : folder + "*");
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.push_back(Narrowed(entry.cFileName));
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return names;
}

bool MatchesPatternIgnoringCase(const std::string& pattern, const std::string& name) {
    return Matches(Widened(pattern), Widened(name));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Two empty views are settled by their sizes, since an empty view may have no address to hand
    // to _strnicmp.
    return a.size() == b.size() && (a.empty() || ::_strnicmp(a.data(), b.data(), a.size()) == 0);
}

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string WithFolderSeparator(const std::string& folder) {
    return folder.empty() || IsPathSeparator(folder.back()) ? folder : folder + "\\";
}

// The length counts the last separator, so the rest of the path is the bare name: "C:\a\b.txt"
// gives 5, "C:b.txt" gives 2 for its drive alone, and "b.txt" gives 0.
std::size_t FolderPartLength(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos) {
        return separator + 1;
    }
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive ? 2 : 0;
}

int OpenPlainFileForReading(const std::string& path) {
    if (KindOfPath(path) != PathKind::PlainFile) {
        return -1;
    }
    // Binary: in text mode the C library would end the file at a 0x1A byte and turn CR LF into
    // LF.
    return ::_wopen(Widened(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// The offset travels with the call in the OVERLAPPED, split into two 32-bit halves: 5 GiB,
// 0x140000000, becomes OffsetHigh 1 and Offset 0x40000000. One call asks for at most 1 GiB and may
// give fewer bytes than wanted, so a caller that needs them all has to call again.
std::optional<std::size_t> ReadSomeAt(int fd, void* dest, std::size_t length, std::int64_t offset) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    DWORD read = 0;
    const auto asked = static_cast<DWORD>(std::min<std::size_t>(length, 1u << 30));
    if (::ReadFile(handle, dest, asked, &read, &at)) {
        return read;
    }
    // A read at or past the end is reported as an error by the system; here it is 0 bytes, which
    // keeps it apart from a real failure.
    if (::GetLastError() == ERROR_HANDLE_EOF) {
        return 0;
    }
    return std::nullopt;
}

std::optional<std::size_t> ReadSome(int fd, void* dest, std::size_t length) {
    const int n = ::_read(fd, dest, static_cast<unsigned>(std::min<std::size_t>(length, 1u << 30)));
    return n < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(n));
}

std::int64_t SizeOfOpenFile(int fd) {
    LARGE_INTEGER size;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    return ::GetFileSizeEx(handle, &size) ? size.QuadPart : -1;
}

bool WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // _write returns its count as an int, so a piece is held to 1 GiB, well inside that range.
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const int n = ::_write(fd, bytes.data(), chunk);
        if (n <= 0) {
            // A write of 0 bytes need not set errno, so a cause is given here; going on instead
            // could loop without end.
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::size_t> MoveSomeFromPipe(int /*source*/, int /*target*/,
                                            std::size_t /*length*/) {
    errno = ENOSYS;
    return std::nullopt;
}

std::optional<std::size_t> PipeCapacity(int /*fd*/) {
    return std::nullopt;
}

std::optional<std::size_t> CopySomeInSystem(int /*source*/, std::int64_t /*offset*/, int /*target*/,
                                            std::size_t /*length*/) {
    errno = ENOSYS;  // the C library's descriptors have no such call
    return std::nullopt;
}

void CloseFile(int fd) {
    ::_close(fd);
}

bool MakePrivateFolder(const std::string& path) {
    // A folder of the user's profile or temporary folder is the user's own by its inherited
    // rights.
    return ::CreateDirectoryW(Widened(path).c_str(), nullptr) != 0;
}

std::optional<std::string> MakeUniqueFolder(const std::string& parent, std::string_view prefix) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string folder = WithFolderSeparator(parent) + std::string(prefix);
        for (int i = 0; i < 6; ++i) {
            folder.push_back(kLetters[pick(device)]);
        }
        if (MakePrivateFolder(folder)) {
            return folder;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> MakeScratchFolder(std::string_view prefix) {
    wchar_t temporary[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temporary);
    if (length == 0 || length > MAX_PATH) {
        return std::nullopt;
    }
    return MakeUniqueFolder(Narrowed(std::wstring_view(temporary, length)), prefix);
}

bool IsOwnFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(Widened(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

Status MakeFileReadOnly(const std::string& path) {
    const std::wstring wide = Widened(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        ::SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY) == 0) {
        return Status::Failure(LastErrorText("cannot make " + path + " read-only"));
    }
    return {};
}

std::string AbsolutePath(const std::string& path) {
    const std::wstring wide = Widened(path);
    const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) {
        return path;
    }
    std::wstring absolute(length, L'\0');
    const DWORD written = ::GetFullPathNameW(wide.c_str(), length, absolute.data(), nullptr);
    // A result without the NUL is shorter than the room given; one as long or longer means that
    // the path did not fit, and the path is returned as it came.
    if (written == 0 || written >= length) {
        return path;
    }
    absolute.resize(written);
    return Narrowed(absolute);
}

Status MakeCurrentFolder(const std::string& folder) {
    if (::SetCurrentDirectoryW(Widened(folder).c_str()) == 0) {
        return Status::Failure(FolderErrorText(::GetLastError()));
    }
    return {};
}

void UseBinaryStandardStreams() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

void UseParentConsole() {
    // A stream that was handed a file or a pipe keeps it.
    const auto unconnected = [](DWORD stream) {
        const HANDLE handle = ::GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
               ::GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    const bool output = unconnected(STD_OUTPUT_HANDLE);
    const bool error = unconnected(STD_ERROR_HANDLE);
    if ((!output && !error) || ::AttachConsole(ATTACH_PARENT_PROCESS) == 0) {
        return;
    }
    if (output) {
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    }
    if (error) {
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
    }
}

bool StandardErrorIsTerminal() {
    DWORD mode = 0;
    // The call succeeds only on a console handle; with the stream sent to a file or a pipe it
    // fails. The mode itself is not used.
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

StandardErrorSilenced::StandardErrorSilenced() {
    std::fflush(stderr);
    const int null = ::_open("NUL", _O_WRONLY | _O_BINARY);
    if (null < 0) {
        return;
    }
    saved_ = ::_dup(2);
    if (saved_ >= 0 && ::_dup2(null, 2) != 0) {
        ::_close(saved_);
        saved_ = -1;
    }
    ::_close(null);
}

StandardErrorSilenced::~StandardErrorSilenced() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        ::_dup2(saved_, 2);
        ::_close(saved_);
        ::_setmode(2, _O_BINARY);
    }
}

}  // namespace ecr
