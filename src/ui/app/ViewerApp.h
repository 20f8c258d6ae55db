#pragma once
// The application of every program: refuses to run beside any program of the suite, captures the
// command line (Tapescope: without the journal a file manager names, FileArgument.h), runs the
// report window modally and ends when it closes.
#include <memory>
#include <string>
#include <vector>

#include "core/Program.h"
#include "ui/commands/OutputHooks.h"
#include "ui/window/ReportDialog.h"

namespace ecr::ui {

// The name of the lock all four programs share.
inline constexpr char kSuiteLockName[] = "VIEWERSET";

class ViewerApp {
  public:
    explicit ViewerApp(Program program, OutputHooks outputs = {});

    // The whole life of the program: the framework, then InitInstance. The exit status.
    int Run(int argc, char** argv);

    // With the framework running: 0 at once, without a window, when another program of the
    // suite runs, which is asked to come to the front (FrontRequest.h); otherwise the view
    // folders of the program's earlier runs removed, the window's modal run, then 0.
    int InitInstance(int argc, const char* const* argv);

  private:
    Program program_;
    OutputHooks outputs_;
};

// The report window of `program`, not yet initialised.
std::unique_ptr<ReportDialog> MakeReportDialog(Program program, WindowServices services);

}  // namespace ecr::ui
