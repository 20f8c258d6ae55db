#include "ui/app/ViewerApp.h"

#include <cstdio>
#include <optional>

#include "platform/FrontSocket.h"
#include "platform/InstanceLock.h"
#include "platform/InterruptCleanup.h"
#include "platform/System.h"
#include "ui/app/FrontRequest.h"
#include "ui/app/ProgramApplication.h"
#include "ui/app/ProgramHelp.h"
#include "ui/app/ProgramInfo.h"
#include "ui/commands/ViewFolder.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/QtText.h"
#include "viewer/CommandLine.h"
#include "viewer/FileArgument.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {
namespace {

// An argv over `arguments`, which outlive it.
std::vector<const char*> ArgumentPointers(const std::vector<std::string>& arguments) {
    std::vector<const char*> pointers;
    pointers.reserve(arguments.size());
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    return pointers;
}

}  // namespace

ViewerApp::ViewerApp(Program program, OutputHooks outputs)
    : program_(program), outputs_(std::move(outputs)) {}

int ViewerApp::Run(int argc, char** argv) {
    UseParentConsole();
    InstallInterruptCleanup();
    if (AsksForHelp(argc, argv)) {
        std::fputs(ProgramHelp(program_).c_str(), stdout);
        return 0;
    }
    // The framework takes its own options out of argv; the command line is the one given.
    const std::vector<std::string> given(argv, argv + argc);
    const std::vector<const char*> arguments = ArgumentPointers(given);
    const ProgramApplication application(program_, argc, argv);
    return InitInstance(static_cast<int>(arguments.size()), arguments.data());
}

int ViewerApp::InitInstance(int argc, const char* const* argv) {
    const InstanceLock lock = ClaimInstanceLock(kSuiteLockName);
    if (lock == InstanceLock::HeldElsewhere) {
        static_cast<void>(
            AskToComeToFront(FrontRequestAddress(kSuiteLockName), ProgramName(program_)));
        return 0;
    }
    ReportDialog* shown = nullptr;  // the window, once there is one
    std::optional<FrontRequests> front;
    if (lock == InstanceLock::Acquired) {
        RemoveEarlierViewFolders(std::string(ProgramName(program_)));
        front.emplace(FrontRequestAddress(kSuiteLockName), [&shown](const std::string& asker) {
            BringWindowToFront();
            if (shown != nullptr) {
                shown->ShowOtherProgramAsked(asker);
            }
        });
    }
    // A program of one journal file opens the journal a file manager hands it.
    FileArgument given{std::vector<std::string>(argv, argv + argc), std::nullopt};
    if (TraitsOf(program_).opensJournal) {
        given = TakeFileArgument(std::move(given.arguments));
    }
    const std::vector<const char*> arguments = ArgumentPointers(given.arguments);
    CaptureCommandLine(static_cast<int>(arguments.size()), arguments.data());
    DesktopFileChooser files;
    MessageBoxes messages(FromUtf8(ProgramName(program_)), nullptr);
    const std::unique_ptr<ReportDialog> window = MakeReportDialog(
        program_, {CommandLine(), &files, &messages, outputs_, std::move(given.file)});
    shown = window.get();
    window->Run();
    shown = nullptr;
    return 0;
}

std::unique_ptr<ReportDialog> MakeReportDialog(Program program, WindowServices services) {
    return InfoFor(program).makeWindow(std::move(services));
}

}  // namespace ecr::ui
