#include "cli/Commands.h"
#include "platform/InterruptCleanup.h"
#include "platform/System.h"
#include "platform/WorkStatus.h"

int main(int argc, char** argv) {
    ecr::InstallInterruptCleanup();
    ecr::UseBinaryStandardStreams();
    // An exception unwinds to here, so that the scratch folders go as on any other end.
    return ecr::StatusOfWork([argc, argv] { return ecr::cli::RunCommandLineTool(argc, argv); },
                             "ecrreport: ");
}
