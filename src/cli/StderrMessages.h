#pragma once
// The report's messages on standard error, one a line, in UTF-8, each once; the control
// characters of the names in them escaped (ShownName.h).
#include <string>
#include <string_view>
#include <vector>

#include "core/UserMessages.h"

namespace ecr::cli {

class StderrMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view text) override;
    bool Shown() const { return !shown_.empty(); }
    // Whether a message shown so far is about `file`: a message names its file last, after a
    // blank, as in "FILE OPEN ERROR : %s".
    bool Named(std::string_view file) const;

  private:
    std::vector<std::string> shown_;
};

}  // namespace ecr::cli
