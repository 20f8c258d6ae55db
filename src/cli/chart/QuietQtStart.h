#pragma once
// Starting Qt in a tool that may run outside a desktop (from cron, ssh or sudo): Qt's
// own messages are kept off standard error, which carries the tool's alone, and while the object
// lives XDG_RUNTIME_DIR names a private scratch folder when it names none that Qt can use, so
// that Qt makes no runtime folder of its own in /tmp. Construct it around the application's
// construction.
#include <optional>
#include <string>

#include "platform/ScratchFolder.h"

namespace ecr::cli {

class QuietQtStart {
  public:
    QuietQtStart();
    // XDG_RUNTIME_DIR as it was; the scratch folder removed.
    ~QuietQtStart();
    QuietQtStart(const QuietQtStart&) = delete;
    QuietQtStart& operator=(const QuietQtStart&) = delete;

  private:
    std::optional<std::string> previous_;
    std::optional<ScratchFolder> runtime_;
};

}  // namespace ecr::cli
