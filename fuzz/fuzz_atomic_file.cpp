// The atomic writer over whatever stands at the target: nothing, a plain file of any mode, a
// link to a file, a link to nothing, a folder, a link to a folder, a pipe, a link to itself, a
// register file the process has read and a link to one. Open must refuse what is not a plain
// file open to writing (or nothing yet) and every file read, and leave it as it was; a commit
// must leave the whole new bytes in the file (through a link, which stays: the file it names is
// made when missing), with the old file's mode; an abandoned write must leave the old file as
// it was. No temporary file may stay behind.
//
// Input: the kind byte, two mode bytes, the old bytes as a piece, the name as a piece ("/" and
// NUL left out), a byte (bit 0: the name relative to the current folder, bit 1: commit), then
// the bytes to write, one write a piece, until the input ends.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "platform/AtomicFile.h"
#include "platform/RegisterFile.h"

namespace {

using namespace ecr;
namespace fs = std::filesystem;

enum class Kind {
    Nothing,
    PlainFile,
    LinkToFile,
    LinkToNothing,
    Folder,
    LinkToFolder,
    Pipe,
    LinkToItself,
    FileRead,
    LinkToFileRead,
};
constexpr int kKinds = 10;

bool IsRead(Kind kind) {
    return kind == Kind::FileRead || kind == Kind::LinkToFileRead;
}

// What stands at a path, a link not followed.
struct Standing {
    bool exists = false;
    bool isLink = false;
    std::string linkText;
    fs::file_type type = fs::file_type::not_found;  // a link followed
    mode_t mode = 0;                                // of what it leads to
    std::string bytes;                              // of a plain file it leads to

    bool operator==(const Standing&) const = default;
};

Standing StandingAt(const std::string& path) {
    Standing standing;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return standing;
    }
    standing.exists = true;
    standing.isLink = S_ISLNK(info.st_mode);
    if (standing.isLink) {
        std::error_code error;
        standing.linkText = fs::read_symlink(path, error).string();
    }
    if (::stat(path.c_str(), &info) == 0) {
        standing.mode = info.st_mode & 07777;
        standing.type = S_ISREG(info.st_mode)   ? fs::file_type::regular
                        : S_ISDIR(info.st_mode) ? fs::file_type::directory
                                                : fs::file_type::fifo;
        if (standing.type == fs::file_type::regular) {
            standing.bytes = fuzz::FileBytes(path);
        }
    }
    return standing;
}

std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A plain file, opened as a register file first when `read`.
bool MakeFile(const std::string& path, mode_t mode, const std::string& bytes, bool read) {
    std::ofstream(path, std::ios::binary) << bytes;
    return (!read || RegisterFile::Open(path).has_value()) && ::chmod(path.c_str(), mode) == 0;
}

void Make(Kind kind, const std::string& path, mode_t mode, const std::string& bytes,
          const std::string& elsewhere) {
    const std::string file = elsewhere + "/file";
    bool made = true;
    switch (kind) {
        case Kind::Nothing:
            break;
        case Kind::PlainFile:
        case Kind::FileRead:
            made = MakeFile(path, mode, bytes, IsRead(kind));
            break;
        case Kind::LinkToFile:
        case Kind::LinkToFileRead:
            made = MakeFile(file, mode, bytes, IsRead(kind)) &&
                   ::symlink(file.c_str(), path.c_str()) == 0;
            break;
        case Kind::LinkToItself:
            made = ::symlink(path.c_str(), path.c_str()) == 0;
            break;
        case Kind::LinkToNothing:
            made = ::symlink((elsewhere + "/nothing").c_str(), path.c_str()) == 0;
            break;
        case Kind::Folder:
            made = ::mkdir(path.c_str(), 0755) == 0;
            break;
        case Kind::LinkToFolder:
            made = ::symlink(elsewhere.c_str(), path.c_str()) == 0;
            break;
        case Kind::Pipe:
            made = ::mkfifo(path.c_str(), 0644) == 0;
            break;
    }
    fuzz::Require(made, "cannot make the target");
}

// Whether Open must take the target: a plain file name, its links not in a loop, and nothing
// there (a link followed) or a plain file that its owner may write and that was not read.
bool OpenTakes(Kind kind, const std::string& name, const Standing& before) {
    if (name.empty() || name == "." || name == ".." || kind == Kind::LinkToItself || IsRead(kind)) {
        return false;
    }
    if (before.type == fs::file_type::not_found) {
        return true;
    }
    const bool writable = ::geteuid() == 0 ? (before.mode & 0222) != 0 : (before.mode & 0200) != 0;
    return before.type == fs::file_type::regular && writable;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto kind = static_cast<Kind>(input.Byte() % kKinds);
    const auto mode = static_cast<mode_t>(input.Signed16() & 0777);
    const std::string oldBytes = input.PieceText();
    const std::string name = fuzz::FileNameFrom(input.PieceText());
    const std::uint8_t how = input.Byte();
    const bool relative = (how & 1) != 0;
    const bool commit = (how & 2) != 0;

    const std::string folder = fuzz::FolderPath("atomic");
    const std::string elsewhere = fuzz::FolderPath("atomic-elsewhere");
    std::error_code error;
    fs::remove_all(folder, error);
    fs::remove_all(elsewhere, error);
    fs::create_directory(folder);
    fs::create_directory(elsewhere);
    const bool plainName = !name.empty() && name != "." && name != "..";
    const std::string path = folder + "/" + name;
    if (plainName) {
        Make(kind, path, mode, oldBytes, elsewhere);
    }
    const Standing before = StandingAt(path);
    const std::set<std::string> folderBefore = Listing(folder);
    const std::set<std::string> elsewhereBefore = Listing(elsewhere);

    std::string written;
    bool opened = false;
    bool committed = false;
    {
        std::optional<fuzz::InPrivateFolder> here;
        if (relative) {
            here.emplace(folder);
        }
        AtomicFile file(relative ? name : path);
        opened = file.Open().ok();
        fuzz::Require(
            opened == OpenTakes(kind, name, before),
            opened ? "a target taken that must be refused" : "a target refused that must be taken");
        fuzz::Require(file.TargetWasRead() == (plainName && IsRead(kind)),
                      "a file read that is not told as one");
        while (opened && !input.Empty()) {
            const std::string bytes = input.PieceText();
            fuzz::Require(file.Write(bytes).ok(), "a write that failed");
            written += bytes;
        }
        if (opened && commit) {
            committed = file.Commit().ok();
            fuzz::Require(committed, "a commit that failed");
        }
    }

    const Standing after = StandingAt(path);
    if (!committed) {
        fuzz::Require(after == before, "a target changed without a commit");
        fuzz::Require(Listing(folder) == folderBefore && Listing(elsewhere) == elsewhereBefore,
                      "a temporary file left behind");
        return 0;
    }
    fuzz::Require(after.isLink == before.isLink && after.linkText == before.linkText,
                  "a link replaced");
    fuzz::Require(after.type == fs::file_type::regular && after.bytes == written,
                  "a committed file without the bytes written");
    const bool replaced = before.type == fs::file_type::regular;
    fuzz::Require(after.mode == (replaced ? before.mode : NewFileMode()),
                  "a committed file of another mode");
    std::set<std::string> expectedFolder = folderBefore;
    expectedFolder.insert(name);
    std::set<std::string> expectedElsewhere = elsewhereBefore;
    if (before.isLink) {
        expectedElsewhere.insert(fs::path(before.linkText).filename().string());
    }
    fuzz::Require(Listing(folder) == expectedFolder && Listing(elsewhere) == expectedElsewhere,
                  "a temporary file left behind");
    return 0;
}
