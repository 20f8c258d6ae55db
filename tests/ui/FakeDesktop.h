#pragma once
// A desktop made up in a scratch folder for one test: PATH holds only its own programs, and the
// desktop's data folders are its own, so that the spreadsheet program of "View on Excel" is
// looked up as on a real desktop without one.
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr::test {

class FakeDesktop {
  public:
    // No programs, $XDG_DATA_HOME its "home-data", $XDG_DATA_DIRS its "data1" and "data2".
    FakeDesktop();

    // An xdg-mime whose query for the workbook type prints `answer` and exits with `status`.
    void AnswerWorkbookQuery(const std::string& answer, int status = 0) const;
    // An xdg-open that notes its arguments.
    void InstallOpener() const;
    // A launcher at `path` under the scratch folder ("data1/applications/calc.desktop").
    void AddLauncher(const std::string& path) const;

    // The arguments xdg-open was started with, once it has noted them; nothing when it is not
    // started within a few seconds.
    std::optional<std::vector<std::string>> OpenerArguments() const;

  private:
    void WriteProgram(const std::string& name, const std::string& script) const;

    TempFolder root_;
    ScopedEnv path_;
    ScopedEnv dataHome_;
    ScopedEnv dataDirs_;
};

}  // namespace ecr::test
