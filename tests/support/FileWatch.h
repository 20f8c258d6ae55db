#pragma once
// What happens to one file, as the kernel tells it: how often the file was opened and how often
// another file was renamed over it (an atomic write), counted from the watch's start or from the
// last Take.
#include <filesystem>
#include <ostream>
#include <string>

namespace ecr::test {

struct FileAccesses {
    int opens = 0;
    int replacements = 0;

    bool operator==(const FileAccesses&) const = default;
};

inline void PrintTo(const FileAccesses& accesses, std::ostream* out) {
    *out << accesses.opens << " opens, " << accesses.replacements << " replacements";
}

class FileWatch {
  public:
    explicit FileWatch(const std::filesystem::path& file);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // The accesses since the watch started or since the last Take.
    FileAccesses Take();

  private:
    int fd_ = -1;
    std::string name_;
};

}  // namespace ecr::test
