#pragma once
// The tool as a user runs it, on a fresh sample register folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr::test {

class ToolOnSample : public ::testing::Test {
  protected:
    void SetUp() override { sample::WriteSample(folder_.Path(), sample::SampleOptions{}); }

    // ecrreport PROGRAM -C <sample folder> OPTIONS...
    ProgramResult Run(const std::vector<std::string>& programAndOptions) const {
        std::vector<std::string> argv{ECRREPORT, programAndOptions.front(), "-C", Folder()};
        argv.insert(argv.end(), programAndOptions.begin() + 1, programAndOptions.end());
        return RunProgram(argv);
    }
    std::string Folder() const { return folder_.Path().string(); }
    std::string File(const std::string& name) const { return folder_.File(name); }

    TempFolder folder_;
};

}  // namespace ecr::test
