#pragma once
// A report's lines read from a register file's bytes as they are asked for, rather than kept in
// memory: the window's list over a large file. A LineStore stands for one (LineStore::Over), so
// the list, printing and the text export read it as they read any lines. Texts are Windows-1252
// bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace ecr {

class LineSource {
  public:
    virtual ~LineSource() = default;

    // One column (Hourgrid, Shelfcount) or two (Tapescope, Keytrail: number and text).
    virtual int Columns() const = 0;
    virtual std::size_t Count() const = 0;
    // Column 0 or 1 of a row; an empty text for a column the lines do not have. The text stays
    // valid until the next call for the same column (a list over a file decodes each row anew),
    // so one row's two columns can be taken together.
    virtual std::string_view Text(std::size_t row, int column = 0) const = 0;
    // The window title while these lines are shown; empty for none.
    virtual const std::string& Caption() const = 0;
};

}  // namespace ecr
