#pragma once
// Works run in child processes, each child's standard output kept in its pipe or a file of its
// own and its standard error in memory, and every child ended when the parent is told to stop.
// One object lives at a time.
// On a POSIX system a child's output stays in its pipe while it fits; past half the pipe the
// parent moves it, and all that follows, into the child's file, so that a file that cannot be
// written is the parent's to see and to say. The children are forked by starters, copies of the
// parent made with the object (one for every few children run at once), so that the parent's
// memory, however large it grows, is never copied; each child is still the parent's own, and a
// work is known to its starter by its index. The children waiting their turn are sent to the
// starters ahead, a few in one message, and each starter forks the next of its own as one of
// its children ends, so that the parent takes no part in a child's start. While the object lives,
// SIGINT, SIGTERM, SIGHUP and SIGPIPE (each unless the program was started with it ignored), and
// the pipe of standard output losing its reader, stop the waiting instead of the program. A child
// leaves the files its parent listed for removal on an interrupt to the parent, and it ends when
// the parent does, however the parent ends. Windows cannot copy a running process: there a work
// runs in this process when WaitForOne comes to it, one at a time in the order started, with
// standard output and error redirected; afterwards both streams and the current folder are as they
// were.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ecr {

enum class ChildEnding {
    Exited,      // it exited by itself: `code` is its exit status
    Killed,      // a signal ended it: `code` is the signal's number
    OutputLost,  // its standard output could not all be kept: `code` is the errno of the failure
    Unstarted,   // it could not be forked: `code` is the errno of the failure
};

struct ChildEnd {
    long id = -1;  // -1: no child is left, or the parent was told to stop
    ChildEnding ending = ChildEnding::Exited;
    int code = 0;
    std::string errors;  // what it wrote to standard error
    // Where its standard output waits when it all fitted in its pipe, at the pipe's end: the
    // caller's to read and give to Release. -1: it is in the child's file, if kept at all.
    int pipe = -1;
    long pipeBytes = -1;  // what waits in `pipe`, all the child wrote; -1: not known
};

class ChildProcesses {
  public:
    // `watchStandardOutput`: standard output is where the parent writes, and its pipe closing
    // stops the waiting as SIGPIPE would. `work` is what a child runs, by the index it was
    // started with, and what it uses is as it was when the object was made. `together`: the most
    // children run at once, for which enough starters are made; the children started beyond it
    // wait their turn, in the order started. 0: each is started at once.
    ChildProcesses(bool watchStandardOutput, std::function<int(std::size_t)> work,
                   std::size_t together = 0);
    // Ends every child still running and waits for it; the signals are handled as before.
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Starts a child that runs the work `index` and ends with the status it returns, its standard
    // output kept in its pipe, or in the new file `output` once it fills more than half the pipe,
    // as soon as fewer than `together` run: its id, or -1 with errno set when it cannot be
    // started (a failure to fork it may come later, as its end). EndAll, or a stop, drops the
    // children still waiting their turn.
    long Start(std::size_t index, const std::string& output);
    // Whether a starter has ended, when none can be started any more (never on Windows).
    bool StarterEnded() const;
    // Waits for a child to end: how it ended, its output left in its pipe only when
    // `mayKeepPipe` (else it is moved to its file first). Returns at once, with id -1, once the
    // parent has been told to stop, or when no child is left; when a starter has gone with
    // children still to start, after the next end of one started (none is started from then on).
    ChildEnd WaitForOne(bool mayKeepPipe = false);
    // Closes the pipe of a ChildEnd, read or not; on a POSIX system a starter frees it.
    void Release(int pipe);
    // Ends every child still running, by SIGTERM, and waits for it; none is reported.
    void EndAll();

    // While one lives, the parent writes its own output, which may block for good (a pipe that
    // nobody reads): a stop signal then ends every child and the program from the handler
    // itself, the scratch files removed, rather than waiting for the waiting to see it.
    class OutputWrite {
      public:
        OutputWrite();
        ~OutputWrite();
        OutputWrite(const OutputWrite&) = delete;
        OutputWrite& operator=(const OutputWrite&) = delete;
    };

    // The signal that told the program to stop while the object lives (SIGPIPE when standard
    // output's pipe closed), 0 for none.
    int StopSignal() const;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

// Ends the program as `signal` (a StopSignal) would have ended it had nobody caught it: each
// handler the program installed for it runs first. Returns when the signal does not end it.
void EndBySignal(int signal);

}  // namespace ecr
