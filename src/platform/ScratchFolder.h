#pragma once
// A private folder for the files of one run, made in the temporary folder ($TMPDIR, else /tmp; on
// Windows %TEMP%) and removed with all it holds when the object goes, and as well when a signal
// ends the program first (InterruptCleanup.h): the one owner of every scratch file, whatever the
// way out. What it holds lies in it or in folders at most two levels below it.
#include <memory>
#include <string>

#include "platform/InterruptCleanup.h"

namespace ecr {

class ScratchFolder {
  public:
    // The folder's name begins with `prefix`, such as "ecrreport".
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::unique_ptr<RemovedOnInterrupt> removedOnInterrupt_;
};

}  // namespace ecr
