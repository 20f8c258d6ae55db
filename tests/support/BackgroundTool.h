#pragma once
// A program of the build running in the background, as a shell starts it in a pipeline: its
// standard output into a pipe the test reads or closes, its standard error into a file, its
// temporary folder ($TMPDIR) one of the test's. Killed and reaped at the end unless waited for.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace ecr::test {

class BackgroundTool {
  public:
    // `command`: the program and its arguments. `inChild` runs in the new process before the
    // program starts (its signals, its limits); `pipeBytes`, when not 0, is the pipe's size.
    BackgroundTool(const std::vector<std::string>& command, const std::string& temporary,
                   const std::string& errors, const std::function<void()>& inChild = {},
                   int pipeBytes = 0);
    ~BackgroundTool();
    BackgroundTool(const BackgroundTool&) = delete;
    BackgroundTool& operator=(const BackgroundTool&) = delete;

    pid_t Pid() const { return pid_; }
    // Whether the pipe filled up within half a minute: the program then waits in a write.
    bool WaitUntilFull() const;
    // All the program writes, to its end.
    std::string ReadOutput();
    // The pipe's reader goes, as `| head -c1` leaves a pipe.
    void CloseOutput();
    void Signal(int signal) const;
    // The wait status.
    int Wait();

  private:
    pid_t pid_ = -1;
    int output_ = -1;
    int capacity_ = 0;
    bool waited_ = false;
};

}  // namespace ecr::test
