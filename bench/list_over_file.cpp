// Opening Tapescope and Keytrail on large files, whose lists are indexed on a worker thread
// while the first rows show, and indexing the files alone. The counters of a window's run: the
// milliseconds from the window showing to its first rows (with and without what is left of the
// window's start delay, the register's 100 ms), to the end of the index, and the resident memory
// of the empty window and what the list added to it. Run one size at a time, each in a program of
// its own:
//   bench_list_over_file --benchmark_filter='OpenTapescope/2048/'
// and a journal of your own (the sample's at --scale 2000, say) with
//   ECR_BENCH_JOURNAL=/path/ej_0001.rep bench_list_over_file --benchmark_filter=OpenJournalFile
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "journal/JournalRows.h"
#include "keylog/KeytrailRows.h"
#include "support/LargeFiles.h"
#include "ui/window/FindBar.h"
#include "ui/window/KeytrailDialog.h"
#include "ui/window/TapescopeDialog.h"

namespace {

using namespace ecr;
using namespace ecr::bench;

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           static_cast<double>(kMiB);
}

// Shows the window, lets its load run to the end and tells what it took.
void OpenOnce(benchmark::State& state, ui::ReportDialog& window, std::int64_t fileBytes) {
    double emptyMiB = 0;
    double firstRowsMs = -1;
    double indexedMs = 0;
    int startDelayMs = 0;  // what is left of the window's start delay once it shows
    for (auto _ : state) {
        if (!window.Initialise()) {
            state.SkipWithError("the window did not start");
            return;
        }
        window.show();
        QApplication::processEvents();
        emptyMiB = ResidentMiB();
        QElapsedTimer clock;
        clock.start();
        startDelayMs = window.LoadTimer().remainingTime();
        // The first rows are painted from inside the load, which tells the list to grow.
        const QMetaObject::Connection grown =
            QObject::connect(&window.List().Model(), &QAbstractItemModel::rowsInserted, [&] {
                if (firstRowsMs < 0) {
                    firstRowsMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                }
            });
        while (window.LoadTimer().isActive() || window.Work().Running()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        indexedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(grown);
    }
    const double aboveMiB = ResidentMiB() - emptyMiB;
    state.counters["rows"] = window.List().Model().rowCount();
    state.counters["first_rows_ms"] = firstRowsMs;
    state.counters["first_rows_after_delay_ms"] = firstRowsMs - startDelayMs;
    state.counters["indexed_ms"] = indexedMs;
    state.counters["empty_window_MiB"] = emptyMiB;
    state.counters["list_MiB"] = aboveMiB;
    state.counters["list_per_file"] =
        aboveMiB * static_cast<double>(kMiB) / static_cast<double>(fileBytes);
}

void BM_OpenTapescope(benchmark::State& state) {
    const Folder folder;
    const std::string journal = CashJournal(folder, state.range(0) * kMiB);
    BenchWindow<ui::TapescopeDialog> tapescope("Tapescope", journal);
    OpenOnce(state, tapescope.Window(),
             static_cast<std::int64_t>(std::filesystem::file_size(journal)));
}

void BM_OpenJournalFile(benchmark::State& state) {
    const char* journal = std::getenv("ECR_BENCH_JOURNAL");
    if (journal == nullptr) {
        state.SkipWithError("ECR_BENCH_JOURNAL names no journal");
        return;
    }
    BenchWindow<ui::TapescopeDialog> tapescope("Tapescope", journal);
    OpenOnce(state, tapescope.Window(),
             static_cast<std::int64_t>(std::filesystem::file_size(journal)));
}

void BM_OpenKeytrail(benchmark::State& state) {
    const Folder folder;
    SparseFile(folder, "keytrail.pgm", state.range(0) * kMiB);
    BenchWindow<ui::KeytrailDialog> keytrail("Keytrail -F" + folder.Path().string());
    OpenOnce(state, keytrail.Window(), state.range(0) * kMiB);
}

// The index alone, without a window: the file's bytes per second.
void BM_IndexJournal(benchmark::State& state) {
    const Folder folder;
    journal::JournalState journal;
    journal.filePath = CashJournal(folder, state.range(0) * kMiB);
    for (auto _ : state) {
        const auto rows = journal::JournalRows::Open(journal, std::size_t{1} << 31);
        benchmark::DoNotOptimize(rows->Index({}, std::nullopt, {}));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(
                                                     std::filesystem::file_size(journal.filePath)));
}

void BM_IndexKeytrail(benchmark::State& state) {
    const Folder folder;
    SparseFile(folder, "keytrail.pgm", state.range(0) * kMiB);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    for (auto _ : state) {
        const auto rows = keylog::KeytrailRows::Open({}, 0, std::size_t{1} << 31);
        benchmark::DoNotOptimize(rows->Index({}));
    }
    std::filesystem::current_path(previous);
    state.SetBytesProcessed(state.iterations() * state.range(0) * kMiB);
}

// A find over every row of the list over a journal: the rows decoded one after another.
void BM_FindInJournal(benchmark::State& state) {
    const Folder folder;
    journal::JournalState journal;
    journal.filePath = CashJournal(folder, state.range(0) * kMiB);
    std::shared_ptr<journal::JournalRows> rows =
        journal::JournalRows::Open(journal, std::size_t{1} << 31);
    static_cast<void>(rows->Index({}, std::nullopt, {}));
    ui::ReportListModel model(2);
    model.ShowSource(rows);
    std::size_t found = 0;
    for (auto _ : state) {
        found = ui::MatchingRows(model, QStringLiteral("1.85")).size();
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["rows_per_second"] = benchmark::Counter(
        static_cast<double>(model.rowCount()), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_OpenTapescope)->Arg(288)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenJournalFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKeytrail)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexJournal)->Arg(288)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexKeytrail)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInJournal)->Arg(288)->Unit(benchmark::kMillisecond);

}  // namespace
