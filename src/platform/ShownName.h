#pragma once
// A name as a message shows it on one line of a terminal: its control characters escaped, a line
// feed as "\n", a tab as "\t", a carriage return as "\r", any other as "\x1b" (two hexadecimal
// digits), so that a folder named with a line feed or an escape sequence can neither split the
// message nor drive the terminal. Every other byte, a backslash too, stays as it is.
#include <string>
#include <string_view>

namespace ecr {

std::string ShownName(std::string_view name);

}  // namespace ecr
