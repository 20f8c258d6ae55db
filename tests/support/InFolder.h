#pragma once
// A folder as the current one while the object lives, and the previous one back afterwards:
// the window's "-F", ecrreport's -C and the readers of fixed names work in the current folder.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace ecr::test {

class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder)
        : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (previous_ < 0 || ::chdir(folder.c_str()) != 0) {
            throw std::runtime_error("cannot enter " + folder.string());
        }
    }
    ~InFolder() {
        [[maybe_unused]] const int back = ::fchdir(previous_);
        ::close(previous_);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    int previous_;
};

}  // namespace ecr::test
