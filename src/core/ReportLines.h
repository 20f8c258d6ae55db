#pragma once
// Where a report composition puts its lines: the window's list, or the command-line tool.
// Texts are Windows-1252 bytes.
#include <memory>
#include <string_view>

namespace ecr {

class ReportLinesPart;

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

    // How many threads may make rows at once, each into parts of its own; 1: the rows come
    // through AppendLine and AppendRow alone.
    virtual unsigned PartThreads() const { return 1; }
    // An empty part for rows of the same list, to be filled on any one thread at a time; only
    // where PartThreads() is above 1.
    virtual std::unique_ptr<ReportLinesPart> NewPart() { return nullptr; }
    // Moves the rows of `part` (from NewPart) after the rows here and leaves it empty.
    virtual void AppendPart(ReportLinesPart& part) { static_cast<void>(part); }
};

// Rows made apart from the rows they are to follow, until ReportLines::AppendPart moves them
// there. A part keeps what it is given as its list would.
class ReportLinesPart : public ReportLines {
  public:
    void Clear() override {}
    void SetCaption(std::string_view) override {}
};

}  // namespace ecr
