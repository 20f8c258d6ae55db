#pragma once
// The register folder of a fuzz target: a private temporary folder of the process, into which
// every input writes the files its layout names, so the readers run on real files exactly as
// the windows and ecrreport open them.
//
// An input of a layout: `optionBytes` option bytes, one byte whose bit i leaves file i out of the
// folder (a missing file), then the files in layout order, each a piece of FuzzInput, the last
// one the rest of the input.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzInput.h"

namespace ecr::fuzz {

inline constexpr std::size_t kMostFolderFiles = 8;

struct FolderLayout {
    std::span<const std::string_view> files;  // at most kMostFolderFiles
    std::size_t optionBytes;
};

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// A check of what must hold whatever the input: a failure is a finding.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

// The process's own folder under the temporary folder ($TMPDIR), removed when it exits.
inline const std::string& PrivateFolder() {
    // Never destroyed, so that it is still there for the removal at exit.
    static const std::string* folder = [] {
        // No "-" before the random letters, which a command line could take for an option.
        std::string pattern = (std::filesystem::temp_directory_path() / "ecr-fuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot create the private folder");
        }
        auto* made = new std::string(pattern);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(PrivateFolder(), ec);
        });
        return made;
    }();
    return *folder;
}

// A file name made of a fuzzed piece: its bytes without "/" and NUL, at most 200 of them.
inline std::string FileNameFrom(const std::string& piece) {
    constexpr std::size_t kLongestName = 200;
    std::string name;
    for (const char c : piece) {
        if (c != '/' && c != '\0' && name.size() < kLongestName) {
            name += c;
        }
    }
    return name;
}

inline std::string FolderPath(std::string_view name) {
    return PrivateFolder() + "/" + std::string(name);
}

// Replaces the file `name` of the folder by `bytes`.
inline void PutFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::string path = FolderPath(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("cannot write into the private folder");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            Fail("cannot write into the private folder");
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// The whole of a file ("" when it cannot be read).
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void RemoveFile(std::string_view name) {
    ::unlink(FolderPath(name).c_str());
}

// What an input gives besides its files.
struct FolderInput {
    FuzzInput options;
    unsigned absent = 0;  // bit i: file i of the layout was left out
    std::array<std::span<const std::uint8_t>, kMostFolderFiles> files{};  // as written

    bool Absent(std::size_t file) const { return (absent >> file & 1) != 0; }
    bool AnyAbsent() const { return absent != 0; }
};

// Takes the option bytes of `layout` from the input, then writes its files into the folder, or
// into its folder `into` when one is named.
inline FolderInput WriteFolder(FuzzInput& input, const FolderLayout& layout,
                               std::string_view into = {}) {
    const std::string prefix = into.empty() ? std::string() : std::string(into) + "/";
    const std::span<const std::uint8_t> options = input.Take(layout.optionBytes);
    FolderInput folder{FuzzInput(options.data(), options.size())};
    folder.absent = input.Byte() & ((1u << layout.files.size()) - 1);
    for (std::size_t i = 0; i < layout.files.size(); ++i) {
        const bool last = i + 1 == layout.files.size();
        const std::span<const std::uint8_t> bytes = last ? input.Rest() : input.Piece();
        const std::string name = prefix + std::string(layout.files[i]);
        if (folder.Absent(i)) {
            RemoveFile(name);
        } else {
            PutFile(name, bytes);
            folder.files[i] = bytes;
        }
    }
    return folder;
}

// The private folder (or one in it) as the current folder while it lives (the key trail and the
// start of the stock report read their files from the current folder); the previous one comes
// back after.
class InPrivateFolder {
  public:
    explicit InPrivateFolder(const std::string& folder = PrivateFolder())
        : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (previous_ < 0 || ::chdir(folder.c_str()) != 0) {
            Fail("cannot enter the private folder");
        }
    }
    ~InPrivateFolder() {
        if (::fchdir(previous_) != 0) {
            Fail("cannot leave the private folder");
        }
        ::close(previous_);
    }
    InPrivateFolder(const InPrivateFolder&) = delete;
    InPrivateFolder& operator=(const InPrivateFolder&) = delete;

  private:
    int previous_;
};

}  // namespace ecr::fuzz
