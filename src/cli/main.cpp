/*
 * Sets up interrupt cleanup and binary streams before the tool runs, then returns its result.
 */
#include "cli/Commands.h"
#include "platform/InterruptCleanup.h"
#include "platform/System.h"

int main(int argc, char** argv) {
    ecr::InstallInterruptCleanup();
    ecr::UseBinaryStandardStreams();
    return ecr::cli::RunCommandLineTool(argc, argv);
}
