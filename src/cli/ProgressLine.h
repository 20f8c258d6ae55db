#pragma once
// The tool's progress while it reads a large register file: one line on standard error,
// "ecrreport: 512 of 2048 MiB read (25%)", written over in place and removed at the end. Only
// where standard error is a terminal, and only once the file is large; a pipe or a file gets
// none of it.
#include <cstdint>

#include "cli/StatusLine.h"

namespace ecr::cli {

class ProgressLine {
  public:
    // Shows nothing unless `terminal`.
    explicit ProgressLine(bool terminal);

    // The bytes read of the file's size (0 when the size is unknown).
    void Show(std::int64_t done, std::int64_t total);

  private:
    StatusLine line_;
    std::int64_t shownStep_ = -1;
};

}  // namespace ecr::cli
