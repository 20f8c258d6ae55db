// The first load of Keytrail's and Tapescope's windows on large register files, as a user starts
// them: key trails of zero words (a row each), journals of zeros (no record of a type, so no row)
// and journals of one cash record over and over (a row each), all but the last made as sparse
// files. A load runs once, with the window's own progress; the counters are the rows shown and
// the peak memory of the process, so run one size at a time, each in a program of its own:
//   bench_list_large_file_load --benchmark_filter='Keytrail/512/'
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/LargeFiles.h"
#include "ui/window/KeytrailDialog.h"
#include "ui/window/TapescopeDialog.h"

namespace {

using namespace ecr;
using namespace ecr::bench;

// Starts the window, lets its load run to the end and reports what it shows.
void LoadOnce(benchmark::State& state, ui::ReportDialog& window, const CountedMessages& messages) {
    for (auto _ : state) {
        if (!window.Initialise()) {
            state.SkipWithError("the window did not start");
            return;
        }
        window.show();
        while (window.LoadTimer().isActive() || window.Work().Running()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = window.List().Model().rowCount();
    state.counters["full_list_message"] = messages.shown;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_Keytrail(benchmark::State& state) {
    const Folder folder;
    SparseFile(folder, "keytrail.pgm", state.range(0) * kMiB);
    BenchWindow<ui::KeytrailDialog> keytrail("Keytrail -F" + folder.Path().string());
    LoadOnce(state, keytrail.Window(), keytrail.Messages());
}

void BM_TapescopeZeros(benchmark::State& state) {
    const Folder folder;
    BenchWindow<ui::TapescopeDialog> tapescope(
        "Tapescope", SparseFile(folder, "ej_zeros.rep", state.range(0) * kMiB));
    LoadOnce(state, tapescope.Window(), tapescope.Messages());
}

void BM_TapescopeCash(benchmark::State& state) {
    const Folder folder;
    BenchWindow<ui::TapescopeDialog> tapescope("Tapescope",
                                               CashJournal(folder, state.range(0) * kMiB));
    LoadOnce(state, tapescope.Window(), tapescope.Messages());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(64)->Arg(512)->Arg(2048)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(BM_Keytrail)->Apply(Sizes);
BENCHMARK(BM_TapescopeZeros)->Apply(Sizes);
BENCHMARK(BM_TapescopeCash)->Apply(Sizes);

}  // namespace
