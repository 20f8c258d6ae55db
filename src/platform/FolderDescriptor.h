#pragma once
// A folder held open while the object lives, with a name that reaches it whatever bytes its own
// name holds: "/proc/self/fd/<n>", for this process alone. Where the system names every file in
// Unicode (Windows) no folder needs one, and the name is empty.
#include <string>

namespace ecr {

class FolderDescriptor {
  public:
    explicit FolderDescriptor(const std::string& folder);
    ~FolderDescriptor();
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;

    // Empty when the folder could not be opened.
    const std::string& Name() const { return name_; }

  private:
    int descriptor_ = -1;
    std::string name_;
};

}  // namespace ecr
