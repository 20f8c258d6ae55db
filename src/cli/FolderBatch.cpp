#include "cli/FolderBatch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "cli/Commands.h"
#include "cli/FolderProgressLine.h"
#include "cli/OutputStream.h"
#include "cli/StreamedDataRows.h"
#include "cli/ToolFailure.h"
#include "platform/ChildProcesses.h"
#include "platform/ErrorText.h"
#include "platform/FilesRead.h"
#include "platform/ScratchFolder.h"
#include "platform/ShownName.h"
#include "platform/System.h"
#include "platform/Utf8Path.h"

namespace ecr::cli {
namespace {

namespace fs = std::filesystem;

// The path is made absolute and normalized first, so that "." also yields a name: started in
// /srv/shop1 it becomes "/srv/shop1/", whose file name is empty, and the parent path then gives
// "shop1".
std::string FolderName(const std::string& folder) {
    std::error_code error;
    fs::path path = fs::absolute(PathFromUtf8(folder), error).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    return Utf8FromPath(path.filename());
}

// One folder's run: its process, where its output waits (in its pipe, `end.pipe`, else in its
// file), and how it ended.
struct FolderRun {
    std::string output;
    long id = -1;
    bool ended = false;
    ChildEnd end;
    std::string unstarted;  // why no process could be started for it
};

// Whether the folder's rows belong in the stream: its process exited by itself with a status the
// tool gives (0; 1 after a register-file message, with the lines made until then, as a run over
// the folder alone writes them; 2 for a folder it could not enter), and all it wrote was kept.
// A process killed by a signal, or whose output could not be kept whole, adds none of its rows.
bool EndedWell(const ChildEnd& end) {
    return end.ending == ChildEnding::Exited && end.code >= 0 && end.code <= 2;
}

// What waits in the pipe of an ended process, when known.
std::optional<std::size_t> PipeBytes(const ChildEnd& end) {
    if (end.pipeBytes < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(end.pipeBytes);
}

// The options every folder's run shares: its standard output kept for the stream, and one
// thread, as the folders run side by side.
CliOptions OneFolderOptions(const CliOptions& options) {
    CliOptions one = options;
    one.folders.clear();
    one.output.clear();
    one.dataHeader = !options.outputDir.empty();
    one.jobs = 1;
    return one;
}

// `text` with every `raw` in it as `shown`.
std::string Replaced(std::string text, const std::string& raw, const std::string& shown) {
    if (raw.empty() || raw == shown) {
        return text;
    }
    for (std::size_t at = text.find(raw); at != std::string::npos;
         at = text.find(raw, at + shown.size())) {
        text.replace(at, raw.size(), shown);
    }
    return text;
}

class Batch {
  public:
    Batch(const CliOptions& options, const std::vector<std::string>& folders)
        : options_(options),
          folders_(folders),
          runs_(folders.size()),
          stream_(options.outputDir.empty() && !options.ToStandardOutput() ? options.output
                                                                           : std::string()),
          progress_(StandardErrorIsTerminal() && folders.size() > 1, folders.size()),
          // The folder's options are made where the work runs: the parent copies nothing.
          children_(
              options.outputDir.empty() && options.ToStandardOutput(),
              [this](std::size_t index) { return RunInFolder(FolderOptions(index)); },
              static_cast<std::size_t>(options.jobs)) {}

    ~Batch() {
        for (FolderRun& run : runs_) {
            ClosePipe(run);
        }
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    int Run() {
        if (scratch_.Path().empty()) {
            std::fprintf(stderr, "ecrreport: cannot make a scratch folder for the folders\n");
            return 1;
        }
        const DataFormat* data = options_.format->data;
        if (data != nullptr && options_.outputDir.empty()) {
            WriteDataHeader(*data, ToolDataColumns(ProgramDataColumns(options_.program)), stream_);
        }
        const std::size_t ahead = static_cast<std::size_t>(options_.jobs) * kStartedPerJob;
        std::size_t started = 0;
        for (std::size_t next = 0; next < runs_.size() && !Stopped();) {
            while (running_.size() < ahead && started < runs_.size() && !Stopped()) {
                Start(started++);
            }
            if (Stopped()) {
                break;
            }
            progress_.Show(next, folders_[next]);
            if (!runs_[next].ended && !Record(children_.WaitForOne(keptPipes_ < kMostKeptPipes))) {
                break;
            }
            const ChildProcesses::OutputWrite writing;
            while (next < runs_.size() && runs_[next].ended && !Stopped()) {
                Emit(next++);
            }
        }
        progress_.Clear();
        children_.EndAll();
        if (children_.StopSignal() != 0 || starterEnded_) {
            return 1;  // nothing more is written: an -o file stays as it was
        }
        const ChildProcesses::OutputWrite writing;
        const bool written = TellFailure(stream_.Finish());
        return failed_ || !written ? 1 : 0;
    }

    // The signal that stopped the run, 0 for none.
    int StopSignal() const { return children_.StopSignal(); }

  private:
    bool Stopped() const {
        return children_.StopSignal() != 0 || stream_.Failed() || starterEnded_;
    }

    // The options of the run over the folder `index` alone.
    CliOptions FolderOptions(std::size_t index) const {
        CliOptions options = oneFolder_;
        options.folder = folders_[index];
        if (!options_.outputDir.empty()) {
            options.output = OutputDirFile(options_.outputDir, folders_[index], *options_.format);
        }
        return options;
    }

    void Start(std::size_t index) {
        FolderRun& run = runs_[index];
        run.output = scratch_.Path() + "/" + std::to_string(index) + ".out";
        run.id = children_.Start(index, run.output);
        if (run.id < 0 && children_.StarterEnded()) {
            StopForStarter();
            return;
        }
        if (run.id < 0) {
            run.ended = true;
            run.unstarted = Unstarted();
            return;
        }
        running_.emplace(run.id, index);
    }

    // Why a folder has no process, errno the failure's.
    std::string Unstarted() const {
        return SystemError("cannot start a process for it with its output in " +
                           ShownName(scratch_.Path()));
    }

    void StopForStarter() {
        progress_.Clear();
        std::fprintf(stderr,
                     "ecrreport: the process that starts the folders' processes has "
                     "ended: the run stops\n");
        starterEnded_ = true;
    }

    // Notes the end of a folder's process; false when there was none to wait for.
    bool Record(ChildEnd end) {
        if (const auto it = running_.find(end.id); end.id >= 0 && it != running_.end()) {
            FolderRun& run = runs_[it->second];
            run.ended = true;
            if (end.ending == ChildEnding::Unstarted) {
                errno = end.code;
                run.unstarted = Unstarted();
            }
            run.end = std::move(end);
            keptPipes_ += run.end.pipe >= 0 ? 1 : 0;
            running_.erase(it);
            return true;
        }
        if (children_.StarterEnded()) {
            StopForStarter();
        } else if (children_.StopSignal() == 0) {
            std::fprintf(stderr, "ecrreport: lost track of the folders' processes\n");
            failed_ = true;
        }
        return false;
    }

    // The folder's output into the stream when its process ended well, its messages after its
    // name, and why it failed.
    void Emit(std::size_t index) {
        const FolderRun& run = runs_[index];
        const std::string folder = ShownName(folders_[index]);
        const bool well = run.unstarted.empty() && EndedWell(run.end);
        const bool inPipe = run.end.pipe >= 0;
        if (well && !(inPipe ? stream_.AppendPipe(run.end.pipe, PipeBytes(run.end))
                             : stream_.AppendFile(run.output))) {
            Say(folder, "cannot read back its output in " + ShownName(scratch_.Path()));
            failed_ = true;
        }
        // A message that names the folder shows it as the others do, on one line.
        const std::string errors = Replaced(run.end.errors, folders_[index], folder);
        bool said = false;
        for (std::size_t start = 0; start < errors.size();) {
            const std::size_t end = std::min(errors.find('\n', start), errors.size());
            std::string_view line = std::string_view(errors).substr(start, end - start);
            constexpr std::string_view kTool = "ecrreport: ";
            if (line.starts_with(kTool)) {
                line.remove_prefix(kTool.size());
            }
            if (!line.empty()) {
                Say(folder, ShownName(line));
                said = true;
            }
            start = end + 1;
        }
        if (!run.unstarted.empty()) {
            Say(folder, run.unstarted);
        } else if (run.end.ending == ChildEnding::Killed) {
            Say(folder, "killed by signal " + std::to_string(run.end.code));
        } else if (run.end.ending == ChildEnding::OutputLost) {
            errno = run.end.code;
            Say(folder, SystemError("cannot keep its output in " + ShownName(scratch_.Path())));
        } else if (run.end.code != 0 && (!said || !well)) {
            Say(folder, "ended with status " + std::to_string(run.end.code));
        }
        failed_ = failed_ || !well || run.end.code != 0;
        if (inPipe) {
            ClosePipe(runs_[index]);
        } else {
            std::error_code error;
            fs::remove(PathFromUtf8(run.output), error);
        }
    }

    void ClosePipe(FolderRun& run) {
        if (run.end.pipe >= 0) {
            children_.Release(run.end.pipe);
            run.end.pipe = -1;
            --keptPipes_;
        }
    }

    void Say(const std::string& folder, const std::string& message) {
        progress_.Clear();
        std::fprintf(stderr, "ecrreport: %s: %s\n", folder.c_str(), message.c_str());
    }

    const CliOptions& options_;
    const CliOptions oneFolder_ = OneFolderOptions(options_);
    const std::vector<std::string>& folders_;
    std::vector<FolderRun> runs_;
    const ScratchFolder scratch_{"ecrreport"};
    OutputStream stream_;
    FolderProgressLine progress_;
    // Last, so that every process has ended before the scratch folder goes.
    ChildProcesses children_;
    // The folders whose processes run or wait their turn, by the processes' ids.
    std::unordered_map<long, std::size_t> running_;
    // The folders started for every job: those beyond the jobs wait their turn with the
    // processes that start them, which are sent several at once and start the next as one of
    // theirs ends.
    static constexpr std::size_t kStartedPerJob = 6;
    // The ended folders whose output waits in its pipe for their turn: past the bound, an output
    // goes to its file, so that the pipes held open stay well within the descriptors a process
    // may have and the room the system gives one user's pipes (a child's pipe is 1 MiB).
    static constexpr std::size_t kMostKeptPipes = 128;
    std::size_t keptPipes_ = 0;
    bool failed_ = false;
    bool starterEnded_ = false;
};

// Why the input gate refuses an output of the run, -o or a file of --output-dir, before any
// folder is read; nothing when it refuses none.
std::optional<std::string> RefusedOutput(const CliOptions& options,
                                         const std::vector<std::string>& folders) {
    if (!options.outputDir.empty()) {
        for (const std::string& folder : folders) {
            if (auto refusal =
                    OutputRefusal(OutputDirFile(options.outputDir, folder, *options.format))) {
                return refusal;
            }
        }
        return std::nullopt;
    }
    return options.ToStandardOutput() ? std::nullopt : OutputRefusal(options.output);
}

}  // namespace

std::string OutputDirFile(const std::string& outputDir, const std::string& folder,
                          const OutputFormat& format) {
    return Utf8FromPath(PathFromUtf8(outputDir) /
                        PathFromUtf8(FolderName(folder) + std::string(format.extension)));
}

int RunFolderBatch(const CliOptions& options, const std::vector<std::string>& folders) {
    if (const std::optional<std::string> refusal = RefusedOutput(options, folders)) {
        std::fprintf(stderr, "ecrreport: %s\n", ShownName(*refusal).c_str());
        return 1;
    }
    if (!options.outputDir.empty()) {
        std::map<std::string, const std::string*> written;
        for (const std::string& folder : folders) {
            const std::string file = OutputDirFile(options.outputDir, folder, *options.format);
            const auto [it, added] = written.emplace(file, &folder);
            if (!added) {
                std::fprintf(stderr, "ecrreport: %s and %s would both be written to %s\n",
                             ShownName(*it->second).c_str(), ShownName(folder).c_str(),
                             ShownName(file).c_str());
                return 2;
            }
        }
        std::error_code error;
        fs::create_directories(PathFromUtf8(options.outputDir), error);
        if (error) {
            std::fprintf(stderr, "ecrreport: cannot make --output-dir %s: %s\n",
                         ShownName(options.outputDir).c_str(), error.message().c_str());
            return 1;
        }
    }
    int status = 0;
    int stopSignal = 0;
    {
        Batch batch(options, folders);
        status = batch.Run();
        stopSignal = batch.StopSignal();
    }
    if (stopSignal != 0) {
        EndBySignal(stopSignal);  // with every process ended and the scratch folder gone
    }
    return status;
}

}  // namespace ecr::cli
