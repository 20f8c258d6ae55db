#pragma once
// Read-only access to the register's files. The files come from a Windows host utility, so a
// name that does not exist as given is looked up without regard to case in the same folder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ecr {

// The path to open for `path`: `path` itself when it names an existing file, else the one file
// in its folder whose name matches without regard to case; nothing when there is none (or more
// than one such file, or the path names a folder, a pipe, a device: anything but a plain file).
[[nodiscard]] std::optional<std::string> ResolveRegisterPath(const std::string& path);

// The plain files of `folder` ("" for the current one, else ending in "/") whose names match one
// of the shell patterns `patterns` ("gr_tm*.re?") without regard to case, as paths (`folder`
// followed by the name), sorted.
std::vector<std::string> FindRegisterFiles(const std::string& folder,
                                           const std::vector<std::string>& patterns);

class RegisterFile {
  public:
    // Opens read-only (never creates, never truncates) and notes the file as read, so that no
    // output replaces it (FilesRead.h). Nothing when the file cannot be opened.
    [[nodiscard]] static std::optional<RegisterFile> Open(const std::string& path);

    RegisterFile(RegisterFile&& other) noexcept;
    RegisterFile& operator=(RegisterFile&& other) noexcept;
    RegisterFile(const RegisterFile&) = delete;
    RegisterFile& operator=(const RegisterFile&) = delete;
    ~RegisterFile();

    std::int64_t Size() const;

    // Reads up to `length` bytes at `offset` into `dest`; returns the number read (fewer at the
    // end of the file, 0 for a negative offset).
    std::size_t ReadAt(std::int64_t offset, void* dest, std::size_t length);
    // The same for a reader that tells a read error from the end of the file: nothing when the
    // system reports an error.
    std::optional<std::size_t> ReadBlock(std::int64_t offset, void* dest, std::size_t length);

    // The whole file, read in large blocks. False on a read error.
    [[nodiscard]] bool ReadAll(std::vector<unsigned char>& out);

  private:
    explicit RegisterFile(int fd);
    // ReadAt, with `failed` set when the system reported an error.
    std::size_t Read(std::int64_t offset, void* dest, std::size_t length, bool& failed);
    int fd_ = -1;
};

}  // namespace ecr
