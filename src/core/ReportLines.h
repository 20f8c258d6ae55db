#pragma once
// Where a report composition puts its lines: the window's list, or the command-line tool.
// Texts are Windows-1252 bytes.
#include <string_view>

namespace ecr {

class ReportLines {
  public:
    virtual ~ReportLines() = default;

    virtual void Clear() = 0;
    // The window title while this report is shown.
    virtual void SetCaption(std::string_view caption) = 0;
    // One-column lists: a new last line. False when the list keeps no more rows (a LineStore at
    // its limits): the rows before stay, the list takes nothing more, and the composition ends
    // there.
    virtual bool AppendLine(std::string_view text) = 0;
    // Two-column lists: a new last row with the row number text and the line text; as
    // AppendLine.
    virtual bool AppendRow(std::string_view number, std::string_view text) = 0;
};

}  // namespace ecr
