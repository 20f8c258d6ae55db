#pragma once
// A line of the tool's own on standard error, written over in place and removed before a message
// or at the end. Only where standard error is a terminal; a pipe or a file gets none of it.
#include <string_view>

namespace ecr::cli {

class StatusLine {
  public:
    // Shows nothing unless `terminal`.
    explicit StatusLine(bool terminal) : terminal_(terminal) {}
    ~StatusLine() { Clear(); }
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    bool OnTerminal() const { return terminal_; }
    // Writes `text` over the line shown before.
    void Show(std::string_view text);
    // Removes the line.
    void Clear();

  private:
    bool terminal_;
    int shownLength_ = 0;
};

}  // namespace ecr::cli
