#pragma once
// The framework's application object of one program, with the program's name, icon and desktop
// entry. Making it sets the C library's locale from the desktop's; the numbers go back to the C
// locale at once, so that every number the program writes is the same on every desktop, while
// the desktop's character set stays.
#include <QApplication>

#include "core/Program.h"

namespace ecr::ui {

class ProgramApplication final : public QApplication {
  public:
    // `argc` and `argv` as the framework takes them: it removes its own options.
    ProgramApplication(Program program, int& argc, char** argv);
};

}  // namespace ecr::ui
