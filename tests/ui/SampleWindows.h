#pragma once
// A program's window started on the sample register folder as a user would start it: the
// report files chosen in the file association at start (Hourgrid, Shelfcount) or the journal
// (Tapescope), and the first load done.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "OutputDoubles.h"
#include "UiTestSupport.h"
#include "core/Program.h"
#include "sample/Sample.h"
#include "support/TempFolder.h"
#include "ui/window/ReportDialog.h"

namespace ecr::test {

// The sample's report files: "GR_TM001.REP", "STOCK001.REP" and the journal "ej_0001.rep", or
// `reportFile` of the folder in their place. `chooser` and `messages` must outlive the window.
// Null when the start or the load failed.
std::unique_ptr<ui::ReportDialog> StartOnSample(Program program,
                                                const std::filesystem::path& folder,
                                                int languageIndex, ScriptedFileChooser& chooser,
                                                UserMessages& messages, ui::OutputHooks outputs,
                                                const std::string& reportFile = {});

// The id of a command's button in `program`'s window.
enum class OutputButton { Print, ExportText, ExportSheet, ViewSheet };
int ButtonId(Program program, OutputButton button);

// Tests of the output commands: the sample folder, an output folder, and windows started on the
// sample with the output commands' stand-ins.
class SampleWindowTest : public ::testing::Test {
  protected:
    SampleWindowTest() { sample::WriteSample(sample_.Path(), {}); }

    std::unique_ptr<ui::ReportDialog> Start(Program program, int languageIndex = 0,
                                            const std::string& reportFile = {}) {
        return StartOnSample(program, sample_.Path(), languageIndex, chooser_, messages_,
                             outputs_.Hooks(), reportFile);
    }

    WindowEnvironment environment_;
    TempFolder sample_;
    TempFolder out_;
    ScriptedFileChooser chooser_;
    RecordingMessages messages_;
    OutputDoubles outputs_;
};

}  // namespace ecr::test
