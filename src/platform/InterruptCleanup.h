#pragma once
// Files that must not outlive an interrupted program: a half-written export's temporary, a scratch
// folder and what it holds. When the program is interrupted (Ctrl+C, SIGINT) or told to end
// (SIGTERM; on Windows Ctrl+Break or the console closed), the handler removes every file listed,
// then every listed folder that is empty by then, then ends the program as the signal's default
// action would. Nothing else is run.
#include <string>

namespace ecr {

// Installs the handler for SIGINT and SIGTERM; a signal the program was started with ignored
// (a job in the background) stays ignored. Called once by each program at its start.
void InstallInterruptCleanup();

// Calls `remove` on every path listed now: what the handler runs, on each system its own way
// (unlink and rmdir in a signal handler, DeleteFileW and RemoveDirectoryW in a console control
// handler).
void ForEachListedPath(void (*remove)(const char* path)) noexcept;

// In a child process just made by a fork: the paths its parent listed are the parent's, and the
// child's own interrupt must leave them alone.
void ForgetListedPaths() noexcept;

// Lists a file or a folder for removal on an interrupt while the object lives. The path is copied
// in advance, so that the handler only calls unlink. A path too long for any file, or more files at
// once than the list holds, are not listed.
class RemovedOnInterrupt {
  public:
    explicit RemovedOnInterrupt(const std::string& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

  private:
    int entry_ = -1;
};

}  // namespace ecr
