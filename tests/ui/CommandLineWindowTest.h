#pragma once
// Tests of a window started from its command line, as the desktop starts it: a private profile,
// a scratch folder, and stand-ins for the open-file dialog and the message boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "support/TempFolder.h"

namespace ecr::test {

class CommandLineWindowTest : public ::testing::Test {
  protected:
    // The window of `Dialog` on `commandLine`, initialised and shown.
    template <typename Dialog>
    std::unique_ptr<Dialog> StartWindow(const std::string& commandLine) {
        auto window =
            std::make_unique<Dialog>(ui::WindowServices{commandLine, &chooser_, &messages_, {}});
        EXPECT_TRUE(window->Initialise());
        window->show();
        return window;
    }

    WindowEnvironment environment_;
    TempFolder folder_;
    ScriptedFileChooser chooser_;
    RecordingMessages messages_;
};

}  // namespace ecr::test
