// ecrreport as a script runs it, into a pipe: every format of the journal of sample folders of
// 1x, 10x and 100x a base size, beside cat of the same journal into the same pipe, and a head
// office's batch of 1,000 sample folders (the folders make-sample writes for the seeds 1 to
// 1,000) in csv. Each run is a process of its own; its wall time and its peak resident memory
// (getrusage of the child, the most that it or any of its own processes held, a few MB of this
// program's own included) are reported, the memory as the counter peak_MB, the batch's time per
// folder as per_folder_ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sample/Sample.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kBaseScale = 20;  // a journal of 2.9 MB, 64,000 records
constexpr int kBatchFolders = 1000;

// Writes a sample folder from a process of its own: a child's peak memory counts the memory of
// the process that started it, which is to stay that of a small program.
void WriteSampleApart(const std::string& folder, ecr::sample::SampleOptions options) {
    fs::create_directory(folder);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ecr::sample::WriteSample(folder, options);
        ::_exit(0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        std::fprintf(stderr, "cannot write the sample folder %s\n", folder.c_str());
        std::exit(1);
    }
}

// The sample folders, written once into a private temporary folder and removed at the end.
class SampleFolders {
  public:
    SampleFolders() {
        std::string pattern = (fs::temp_directory_path() / "ecrreport-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root_ = pattern;
    }
    ~SampleFolders() { fs::remove_all(root_); }

    // The folder of the default seed at `times` x the base size.
    const std::string& Scaled(int times) {
        std::string& folder = scaled_[times];
        if (folder.empty()) {
            folder = (root_ / ("scale" + std::to_string(times))).string();
            WriteSampleApart(folder, {2010, kBaseScale * times});
        }
        return folder;
    }

    const std::vector<std::string>& Batch() {
        if (batch_.empty()) {
            for (int seed = 1; seed <= kBatchFolders; ++seed) {
                const std::string folder = (root_ / ("shop" + std::to_string(seed))).string();
                WriteSampleApart(folder, {static_cast<std::uint32_t>(seed), 1});
                batch_.push_back(folder);
            }
        }
        return batch_;
    }

  private:
    fs::path root_;
    std::map<int, std::string> scaled_;
    std::vector<std::string> batch_;
};

SampleFolders& Samples() {
    static SampleFolders samples;
    return samples;
}

struct Run {
    double seconds = 0;
    double peakMegabytes = 0;
    bool exited = false;
};

// Runs `argv` with its standard output into a pipe that is read and dropped, as `| wc -c` does.
Run RunIntoPipe(const std::vector<std::string>& argv) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    static std::vector<char> block(std::size_t{1} << 16);
    while (::read(pipeFds[0], block.data(), block.size()) > 0) {
    }
    ::close(pipeFds[0]);
    Run run;
    int status = 0;
    rusage usage{};
    if (spawned == 0 && ::wait4(pid, &status, 0, &usage) == pid) {
        run.exited = WIFEXITED(status);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

// Runs `argv` once an iteration; returns the mean time of a run.
double Measure(benchmark::State& state, const std::vector<std::string>& argv) {
    double peak = 0;
    double total = 0;
    for (auto _ : state) {
        const Run run = RunIntoPipe(argv);
        if (!run.exited) {
            state.SkipWithError("the program did not run");
            return 0;
        }
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    return total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

std::string Journal(int times) {
    return Samples().Scaled(times) + "/ej_0001.rep";
}

void BM_Cat(benchmark::State& state) {
    Measure(state, {"cat", Journal(static_cast<int>(state.range(0)))});
}

void BM_Tapescope(benchmark::State& state, const char* format) {
    const int times = static_cast<int>(state.range(0));
    Measure(state,
            {ECRREPORT, "tapescope", "-C", Samples().Scaled(times), "--format", format, "-o", "-"});
}

void BM_BatchCsv(benchmark::State& state) {
    std::vector<std::string> argv = {ECRREPORT, "hourgrid", "--format", "csv"};
    const std::vector<std::string>& folders = Samples().Batch();
    argv.insert(argv.end(), folders.begin(), folders.end());
    state.counters["per_folder_ms"] = Measure(state, argv) * 1000.0 / kBatchFolders;
}

// 1x, 10x and 100x the base size, each the mean of three runs.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Iterations(3)->Unit(
        benchmark::kMillisecond);
}

BENCHMARK(BM_Cat)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, lines, "lines")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, text, "text")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, csv, "csv")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, jsonl, "jsonl")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, pdf, "pdf")->Apply(Sizes);
// At 100x the journal has more rows than a worksheet holds: the tool goes through it and refuses.
BENCHMARK_CAPTURE(BM_Tapescope, xlsx, "xlsx")->Apply(Sizes);
BENCHMARK(BM_BatchCsv)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
