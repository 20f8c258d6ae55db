#pragma once
// The progress of a run over many folders: one line on standard error, "ecrreport: 3 of 1000
// folders done, now /srv/shop4", written over in place and removed at the end. Only where
// standard error is a terminal.
#include <cstddef>
#include <string>

#include "cli/StatusLine.h"

namespace ecr::cli {

class FolderProgressLine {
  public:
    // Shows nothing unless `terminal`; `total` folders in all.
    FolderProgressLine(bool terminal, std::size_t total);

    // `done` folders written out, `current` the one waited for.
    void Show(std::size_t done, const std::string& current);
    // Removes the line, before a message or at the end.
    void Clear() { line_.Clear(); }

  private:
    StatusLine line_;
    std::size_t total_;
};

}  // namespace ecr::cli
