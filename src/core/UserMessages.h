#pragma once
// The fixed English error texts a report shows ("FILE OPEN ERROR : %s", ...). The window shows a
// message box captioned with the program's name; the command-line tool writes standard error.
#include <string_view>

namespace ecr {

class UserMessages {
  public:
    virtual ~UserMessages() = default;
    // `text` is Windows-1252 (a path in it comes from the file system as it is).
    virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace ecr
