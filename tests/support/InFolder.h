#pragma once
// A folder as the current one while the object lives, and the previous one back afterwards:
// the window's "-F", ecrreport's -C and the readers of fixed names work in the current folder.
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ecr::test {

class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::error_code failed;
        std::filesystem::current_path(folder, failed);
        if (failed) {
            throw std::runtime_error("cannot enter " + folder.string());
        }
    }
    ~InFolder() {
        std::error_code failed;
        std::filesystem::current_path(previous_, failed);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace ecr::test
