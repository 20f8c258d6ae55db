// A head office's batch: ecrreport over 1,000 register folders (copies of one sample folder) in
// csv, into a pipe that is read and dropped, with -j 1 and with more jobs, on all of this
// machine's processors and on two of them. Each run is a process of its own. Reported: the time
// per folder (per_folder_ms), the share of one processor that the parent alone used over the run
// (parent_cpu_pct: its own time on a processor, its children's left out, taken before it is
// reaped), and for more than one job how many times as fast as -j 1 on the same processors the
// run was (vs_j1, -j 1 timed in the same benchmark) beside what was asked of it
// (wanted_vs_j1: 0.6 x the jobs or the processors, whichever are fewer).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ScratchFolder.h"
#include "sample/Sample.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 1000;

// The folders, made once in a private temporary folder and removed at the end: one sample
// folder, written by a process of its own, and its copies.
class ShopFolders {
  public:
    ShopFolders() {
        if (scratch_.Path().empty()) {
            std::fprintf(stderr, "cannot make a folder for the register folders\n");
            std::exit(1);
        }
        const fs::path first = fs::path(scratch_.Path()) / "shop1";
        fs::create_directory(first);
        const pid_t writer = ::fork();
        if (writer == 0) {
            ecr::sample::WriteSample(first.string(), {});
            ::_exit(0);
        }
        int status = 0;
        if (writer < 0 || ::waitpid(writer, &status, 0) != writer || status != 0) {
            std::fprintf(stderr, "cannot write the sample folder %s\n", first.c_str());
            std::exit(1);
        }
        folders_.push_back(first.string());
        for (int shop = 2; shop <= kFolders; ++shop) {
            const fs::path copy = fs::path(scratch_.Path()) / ("shop" + std::to_string(shop));
            fs::copy(first, copy);
            folders_.push_back(copy.string());
        }
    }

    const std::vector<std::string>& Folders() const { return folders_; }

  private:
    const ecr::ScratchFolder scratch_{"ecrreport-batch"};
    std::vector<std::string> folders_;
};

const ShopFolders& Shops() {
    static const ShopFolders shops;
    return shops;
}

// The processors this program may run on, and so the tool it starts.
class Processors {
  public:
    // `count` of them, the first ones; 0: all there are.
    explicit Processors(int count) {
        ::sched_getaffinity(0, sizeof all_, &all_);
        if (count == 0) {
            return;
        }
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < count; ++cpu) {
            if (CPU_ISSET(cpu, &all_)) {
                CPU_SET(cpu, &some);
            }
        }
        ::sched_setaffinity(0, sizeof some, &some);
    }
    ~Processors() { ::sched_setaffinity(0, sizeof all_, &all_); }
    Processors(const Processors&) = delete;
    Processors& operator=(const Processors&) = delete;

    static int Count() {
        cpu_set_t set;
        ::sched_getaffinity(0, sizeof set, &set);
        return CPU_COUNT(&set);
    }

  private:
    cpu_set_t all_;
};

struct BatchRun {
    double seconds = 0;
    double parentSeconds = 0;  // on a processor, the parent alone
    bool exitedWell = false;
};

// The seconds the process `pid`, ended but not yet reaped, spent on a processor, its children's
// not counted.
double OwnProcessorSeconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    schedstat >> nanoseconds;
    return nanoseconds / 1e9;
}

BatchRun RunBatch(int jobs) {
    std::vector<std::string> arguments = {ECRREPORT, "hourgrid", "--format",
                                          "csv",     "-j",       std::to_string(jobs)};
    const std::vector<std::string>& folders = Shops().Folders();
    arguments.insert(arguments.end(), folders.begin(), folders.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return {};
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(pipe[1], STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    std::vector<char> dropped(std::size_t{1} << 16);
    while (::read(pipe[0], dropped.data(), dropped.size()) > 0) {
    }
    ::close(pipe[0]);
    BatchRun run;
    siginfo_t ended{};
    if (pid < 0 || ::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0) {
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.parentSeconds = OwnProcessorSeconds(pid);
    int status = 0;
    run.exitedWell =
        ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// args: the jobs (0: one for every processor), the processors (0: all).
void BM_BatchCsv(benchmark::State& state) {
    Shops();
    const Processors processors(static_cast<int>(state.range(1)));
    const int cores = Processors::Count();
    const int jobs = state.range(0) == 0 ? cores : static_cast<int>(state.range(0));
    double seconds = 0;
    double parentSeconds = 0;
    double aloneSeconds = 0;  // -j 1, each run beside one of `jobs`, as the load of the machine
                              // then was
    for (auto _ : state) {
        const BatchRun run = RunBatch(jobs);
        const BatchRun alone = jobs > 1 ? RunBatch(1) : run;
        if (!run.exitedWell || !alone.exitedWell) {
            state.SkipWithError("the batch did not end with status 0");
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        parentSeconds += run.parentSeconds;
        aloneSeconds += alone.seconds;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["per_folder_ms"] = seconds / runs * 1000.0 / kFolders;
    state.counters["parent_cpu_pct"] = 100.0 * parentSeconds / seconds;
    state.counters["jobs"] = jobs;
    state.counters["cpus"] = cores;
    if (jobs > 1) {
        state.counters["vs_j1"] = aloneSeconds / seconds;
        state.counters["wanted_vs_j1"] = 0.6 * std::min(jobs, cores);
    }
}

BENCHMARK(BM_BatchCsv)
    ->ArgNames({"jobs", "cpus"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 2})
    ->Args({2, 2})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
