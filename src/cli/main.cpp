#include "cli/Commands.h"
#include "platform/InterruptCleanup.h"
#include "platform/OutputPipe.h"
#include "platform/System.h"
#include "platform/WorkStatus.h"

int main(int argc, char** argv) {
    ecr::InstallInterruptCleanup();
    ecr::UseBinaryStandardStreams();
    // A pipe that takes a block of the output stream (1 MiB) at once.
    ecr::WidenStandardOutputPipe(std::size_t{1} << 20);
    // An exception unwinds to here, so that the scratch folders go as on any other end.
    return ecr::StatusOfWork([argc, argv] { return ecr::cli::RunCommandLineTool(argc, argv); },
                             "ecrreport: ");
}
