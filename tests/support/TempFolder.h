#pragma once
// A fresh folder for one test, removed with everything in it at the end.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sample/Bytes.h"

namespace ecr::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Path() as UTF-8 text, the form of the program's paths.
    std::string Utf8Path() const;
    // The full path of `name` in the folder.
    std::string File(std::string_view name) const;
    // Writes `name` in the folder and returns its full path.
    std::string Write(std::string_view name, const sample::Bytes& bytes) const;
    std::string Write(std::string_view name, std::string_view text) const;

  private:
    std::filesystem::path path_;
};

// The names of the entries of `folder`, sorted.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);

}  // namespace ecr::test
