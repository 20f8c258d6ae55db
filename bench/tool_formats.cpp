// ecrreport as a script runs it, into a pipe: every format of the journal of sample folders of
// 1x, 10x and 100x a base size, and a head office's batch of 1,000 sample folders (the folders
// make-sample writes for the seeds 1 to 1,000) in csv. Each run is a process of its own; its wall
// time and its peak resident memory (getrusage of the child, the most that it or any of its own
// processes held, a few MB of this program's own included) are reported, the memory as the
// counter peak_MB, the batch's time per folder as per_folder_ms. A run that does not exit with 0
// fails its benchmark.
//
// BM_Ratios sets the formats beside cat and dd of the register file each report reads (the
// journal, the key trail, the stock report), and beside cat of a file as large as the report's
// "lines" output (cat_out, of a copy of that output written once beside the sample folders), all
// of them run in turn in every iteration, so that each ratio is measured in one run on a machine
// in one state: the counters are the least time of each (cat_s, dd_s, cat_out_s, lines_s, ...) and
// lines_per_cat, lines_per_dd, lines_per_cat_out, text_per_cat, csv_per_lines and
// jsonl_per_lines, each the ratio of the two least times.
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
#include <string_view>
#include <utility>
#include <vector>

#include "sample/Sample.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kBaseScale = 20;  // a journal of 2.9 MB, 64,000 records
constexpr int kBatchFolders = 1000;
constexpr int kLargeScale = 4000;  // the key trail and the stock report of a busy shop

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
    const std::string& Scaled(int times) { return AtScale(kBaseScale * times); }

    // The folder of the default seed at make-sample's --scale `scale`.
    const std::string& AtScale(int scale) {
        std::string& folder = scaled_[scale];
        if (folder.empty()) {
            folder = (root_ / ("scale" + std::to_string(scale))).string();
            WriteSampleApart(folder, {2010, scale});
        }
        return folder;
    }

    // A file of its own in the private folder, not yet written.
    std::string ScratchFile(const std::string& name) const { return (root_ / name).string(); }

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
    bool succeeded = false;  // exited with 0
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
        run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        if (!run.succeeded) {
            state.SkipWithError("the run failed");
            return 0;
        }
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    return total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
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

// What BM_Ratios runs: a report's program, the folder it reads and the register file the
// baselines copy.
struct RatioReport {
    const char* program;
    const char* file;
    bool hasText;  // whether the report has the "text" format
    int scale;     // make-sample's --scale
};

// The least wall time of each command over the iterations, the commands run in turn.
void BM_Ratios(benchmark::State& state, RatioReport report) {
    const std::string folder = Samples().AtScale(report.scale);
    const std::string file = folder + "/" + report.file;
    const std::string linesCopy = Samples().ScratchFile(std::string(report.program) + ".lines");
    if (!RunIntoPipe(
             {ECRREPORT, report.program, "-C", folder, "--format", "lines", "-o", linesCopy})
             .succeeded) {
        state.SkipWithError("the lines output could not be written");
        return;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"cat", {"cat", file}},
        {"dd", {"dd", "if=" + file, "bs=1M", "status=none"}},
        {"cat_out", {"cat", linesCopy}},
    };
    for (const char* format : {"lines", "text", "csv", "jsonl"}) {
        if (std::string_view(format) != "text" || report.hasText) {
            commands.push_back(
                {format, {ECRREPORT, report.program, "-C", folder, "--format", format, "-o", "-"}});
        }
    }
    std::map<std::string, double> least;
    for (auto _ : state) {
        double total = 0;
        for (const auto& [name, argv] : commands) {
            const Run run = RunIntoPipe(argv);
            if (!run.succeeded) {
                state.SkipWithError((name + " failed").c_str());
                return;
            }
            total += run.seconds;
            const auto [at, first] = least.try_emplace(name, run.seconds);
            if (!first) {
                at->second = std::min(at->second, run.seconds);
            }
        }
        state.SetIterationTime(total);
    }
    for (const auto& [name, seconds] : least) {
        state.counters[name + "_s"] = seconds;
    }
    const auto ratio = [&](const std::string& of, const std::string& to) {
        if (least.count(of) != 0) {
            state.counters[of + "_per_" + to] = least[of] / least[to];
        }
    };
    ratio("lines", "cat");
    ratio("lines", "dd");
    ratio("lines", "cat_out");
    ratio("text", "cat");
    ratio("csv", "lines");
    ratio("jsonl", "lines");
}

BENCHMARK_CAPTURE(BM_Tapescope, lines, "lines")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, text, "text")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, csv, "csv")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, jsonl, "jsonl")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tapescope, pdf, "pdf")->Apply(Sizes);
// A worksheet holds 1,048,576 rows: at 100x the journal has more, the tool refuses it, and that
// run would fail the benchmark.
BENCHMARK_CAPTURE(BM_Tapescope, xlsx, "xlsx")
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCsv)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The 288 MB journal (100x the base size), and the key trail and the stock report of a folder
// of --scale 4000; five iterations each.
BENCHMARK_CAPTURE(BM_Ratios, journal, {"tapescope", "ej_0001.rep", true, kBaseScale * 100})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ratios, key_trail, {"keytrail", "keytrail.pgm", false, kLargeScale})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ratios, stock, {"shelfcount", "STOCK001.REP", true, kLargeScale})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
