#include "cli/FolderBatch.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "cli/Commands.h"
#include "cli/FolderProgressLine.h"
#include "cli/OutputStream.h"
#include "cli/StreamedDataRows.h"
#include "platform/FilesRead.h"
#include "platform/ScratchFolder.h"
#include "platform/System.h"
#include "platform/Utf8Path.h"

namespace ecr::cli {
namespace {

namespace fs = std::filesystem;

std::string FolderName(const std::string& folder) {
    std::error_code error;
    fs::path path = fs::absolute(PathFromUtf8(folder), error).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    return Utf8FromPath(path.filename());
}

// One folder's run: the process and where its output and messages wait.
struct FolderRun {
    long pid = -1;
    std::string output;
    std::string errors;
    int status = -1;  // the exit status once ended
};

class Batch {
  public:
    Batch(const CliOptions& options, const std::vector<std::string>& folders)
        : options_(options),
          folders_(folders),
          runs_(folders.size()),
          stream_(options.outputDir.empty() && !options.ToStandardOutput() ? options.output
                                                                           : std::string()),
          progress_(StandardErrorIsTerminal() && folders.size() > 1, folders.size()) {}

    int Run() {
        if (scratch_.Path().empty()) {
            std::fprintf(stderr, "ecrreport: cannot make a scratch folder for the folders\n");
            return 1;
        }
        const DataFormat* data = DataFormatOf(options_.format);
        if (data != nullptr && options_.outputDir.empty()) {
            WriteDataHeader(*data, ToolDataColumns(ProgramDataColumns(options_.program)), stream_);
        }
        const std::size_t jobs = static_cast<std::size_t>(options_.jobs);
        std::size_t started = 0;
        std::size_t running = 0;
        for (std::size_t next = 0; next < runs_.size();) {
            while (running < jobs && started < runs_.size()) {
                Start(started++);
                ++running;
            }
            progress_.Show(next, folders_[next]);
            WaitForOne();
            --running;
            while (next < runs_.size() && runs_[next].status >= 0) {
                Emit(next++);
            }
        }
        progress_.Clear();
        const bool written = stream_.Finish();
        return failed_ || !written ? 1 : 0;
    }

  private:
    void Start(std::size_t index) {
        FolderRun& run = runs_[index];
        run.output = scratch_.Path() + "/" + std::to_string(index) + ".out";
        run.errors = scratch_.Path() + "/" + std::to_string(index) + ".err";
        CliOptions folderOptions = options_;
        folderOptions.folder = folders_[index];
        folderOptions.dataHeader = !options_.outputDir.empty();
        folderOptions.output =
            options_.outputDir.empty()
                ? std::string()
                : OutputDirFile(options_.outputDir, folders_[index], options_.format);
        run.pid = StartChildProcess([folderOptions] { return RunInFolder(folderOptions); },
                                    run.output, run.errors);
        if (run.pid < 0) {
            run.status = 1;
            std::ofstream(PathFromUtf8(run.errors))
                << "ecrreport: cannot start a process for the folder\n";
        }
    }

    void WaitForOne() {
        int status = 0;
        const long pid = WaitForChildProcess(status);
        for (FolderRun& run : runs_) {
            if (run.pid == pid && pid > 0) {
                run.status = status;
                return;
            }
        }
    }

    // The folder's output into the stream, its messages after its name.
    void Emit(std::size_t index) {
        const FolderRun& run = runs_[index];
        if (!AppendFileTo(run.output, stream_)) {
            std::fprintf(stderr, "ecrreport: %s: cannot read back its output\n",
                         folders_[index].c_str());
            failed_ = true;
        }
        std::ifstream errors(PathFromUtf8(run.errors));
        bool said = false;
        for (std::string line; std::getline(errors, line);) {
            constexpr std::string_view kTool = "ecrreport: ";
            const std::string_view message =
                line.starts_with(kTool) ? std::string_view(line).substr(kTool.size()) : line;
            progress_.Clear();
            std::fprintf(stderr, "ecrreport: %s: %.*s\n", folders_[index].c_str(),
                         static_cast<int>(message.size()), message.data());
            said = true;
        }
        if (run.status != 0) {
            failed_ = true;
            if (!said) {
                std::fprintf(stderr, "ecrreport: %s: ended with status %d\n",
                             folders_[index].c_str(), run.status);
            }
        }
        errors.close();  // Windows removes no file that is open
        fs::remove(PathFromUtf8(run.output));
        fs::remove(PathFromUtf8(run.errors));
    }

    const CliOptions& options_;
    const std::vector<std::string>& folders_;
    std::vector<FolderRun> runs_;
    const ScratchFolder scratch_{"ecrreport"};
    OutputStream stream_;
    FolderProgressLine progress_;
    bool failed_ = false;
};

const char* Extension(const std::string& format) {
    static const std::map<std::string, const char*> kExtensions = {
        {"lines", ".txt"}, {"text", ".txt"}, {"xlsx", ".xlsx"},
        {"pdf", ".pdf"},   {"csv", ".csv"},  {"jsonl", ".jsonl"}};
    const auto it = kExtensions.find(format);
    return it == kExtensions.end() ? "" : it->second;
}

// Why the input gate refuses an output of the run, -o or a file of --output-dir, before any
// folder is read; nothing when it refuses none.
std::optional<std::string> RefusedOutput(const CliOptions& options,
                                         const std::vector<std::string>& folders) {
    if (!options.outputDir.empty()) {
        for (const std::string& folder : folders) {
            if (auto refusal =
                    OutputRefusal(OutputDirFile(options.outputDir, folder, options.format))) {
                return refusal;
            }
        }
        return std::nullopt;
    }
    return options.ToStandardOutput() ? std::nullopt : OutputRefusal(options.output);
}

}  // namespace

std::string OutputDirFile(const std::string& outputDir, const std::string& folder,
                          const std::string& format) {
    return Utf8FromPath(PathFromUtf8(outputDir) /
                        PathFromUtf8(FolderName(folder) + Extension(format)));
}

int RunFolderBatch(const CliOptions& options, const std::vector<std::string>& folders) {
    if (const std::optional<std::string> refusal = RefusedOutput(options, folders)) {
        std::fprintf(stderr, "ecrreport: %s\n", refusal->c_str());
        return 1;
    }
    if (!options.outputDir.empty()) {
        std::map<std::string, const std::string*> written;
        for (const std::string& folder : folders) {
            const std::string file = OutputDirFile(options.outputDir, folder, options.format);
            const auto [it, added] = written.emplace(file, &folder);
            if (!added) {
                std::fprintf(stderr, "ecrreport: %s and %s would both be written to %s\n",
                             it->second->c_str(), folder.c_str(), file.c_str());
                return 2;
            }
        }
        std::error_code error;
        fs::create_directories(PathFromUtf8(options.outputDir), error);
        if (error) {
            std::fprintf(stderr, "ecrreport: cannot make --output-dir %s: %s\n",
                         options.outputDir.c_str(), error.message().c_str());
            return 1;
        }
    }
    return Batch(options, folders).Run();
}

}  // namespace ecr::cli
