#include "cli/Commands.h"
#include "platform/InterruptCleanup.h"

int main(int argc, char** argv) {
    ecr::InstallInterruptCleanup();
    return ecr::cli::RunCommandLineTool(argc, argv);
}
