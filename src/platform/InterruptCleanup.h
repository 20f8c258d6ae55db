#pragma once
// Files and folders that must not outlive the program however it ends: a half-written export's
// temporary, a scratch folder and all it holds. When the program is interrupted (Ctrl+C, SIGINT),
// told to end (SIGTERM), loses its terminal (SIGHUP) or writes to a pipe whose reader has gone
// (SIGPIPE; on Windows Ctrl+Break, the console closed, the user logging off), the handler removes
// every file listed, then every folder listed with what it holds, then ends the program as the
// signal's default action would. Nothing else is run.
#include <string>

namespace ecr {

// Installs the handler for those signals; a signal the program was started with ignored (a job
// in the background, a start under nohup) stays ignored. Called once by each program at its
// start. A child process of the program starts with nothing listed: what its parent listed is
// the parent's to remove.
void InstallInterruptCleanup();

// What the handler does with a listed path.
enum class Removal {
    File,
    // The folder with all it holds: its files, and its folders to two levels below it.
    Folder,
};

// Removes every path listed now, the files first (a file listed apart may lie in a listed folder):
// what the handler runs, on each system with its own calls (unlink and a walk of unlinkat calls in
// a signal handler, DeleteFileW and a tree's removal in a console control handler).
void RemoveListedPaths(void (*removeFile)(const char* path),
                       void (*removeFolder)(const char* path)) noexcept;
// Forgets every path listed, without removing any: a child process's start.
void ForgetListedPaths() noexcept;

// After a write to standard output failed: when it failed because the reader of the pipe has
// gone, removes the listed paths and ends the program quietly, as a closed pipe ends `cat`
// (status 141, on Linux by SIGPIPE itself where it is not ignored). Returns otherwise.
void EndIfOutputPipeClosed();

// Lists a file or a folder for removal on an interrupt while the object lives. The path is copied
// in advance, so that the handler only calls the system. A path too long for any file, or more
// paths at once than the list holds, are not listed.
class RemovedOnInterrupt {
  public:
    explicit RemovedOnInterrupt(const std::string& path, Removal removal = Removal::File);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

  private:
    int entry_ = -1;
};

}  // namespace ecr
