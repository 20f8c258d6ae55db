// Keytrail: the suite's windows joined to its report and its output commands.
#include "ui/app/ViewerApp.h"
#include "ui/commands/OutputCommands.h"

int main(int argc, char** argv) {
    constexpr ecr::Program program = ecr::Program::Keytrail;
    return ecr::ui::ViewerApp(program, ecr::ui::DesktopOutputHooks(program)).Run(argc, argv);
}
