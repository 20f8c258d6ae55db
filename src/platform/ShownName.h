#pragma once
// A file or folder name as a message shows it: on one line, and never a command to the terminal.
#include <string>
#include <string_view>

namespace ecr {

// `name` with its control characters written out: a line feed as "\n", a tab as "\t", a carriage
// return as "\r", every other C0 byte and DEL as "\x1b"-style hex, a C1 character as the hex of
// its two bytes ("\xc2\x85"), and a byte that is no part of well-formed UTF-8 as "\xff". Every
// other character, a backslash too, stays as it is.
std::string ShownName(std::string_view name);

}  // namespace ecr
