// The report list over a journal of a million lines: the load into the list and its first
// showing, and a scroll to the end, with the find bar's matches marked and without.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "platform/Format.h"
#include "ui/window/ReportListCtrl.h"

namespace {

constexpr int kRows = 1000000;

// A journal's rows, made once; a load into the list copies them (the decoding itself is the
// journal benchmark's).
const ecr::LineStore& Journal() {
    static const ecr::LineStore journal = [] {
        ecr::LineStore lines(2);
        for (int i = 0; i < kRows; ++i) {
            lines.AppendRow(
                std::to_string(i),
                ecr::Format("%06d WHITE BREAD                 \x80%d.%02d", i, i % 100, i % 97));
        }
        return lines;
    }();
    return journal;
}

void FillJournal(ecr::LineStore& lines) {
    lines = Journal();
}

// A list as a window sets it up, loaded with the journal and painted once.
void ShowJournal(ecr::ui::ReportListCtrl& list) {
    list.resize(600, 800);
    list.SetUpColumns();
    list.Model().Load(FillJournal);
    list.show();
    QApplication::processEvents();
}

void BM_LoadAndFirstShowing(benchmark::State& state) {
    Journal();
    for (auto _ : state) {
        ecr::ui::ReportListCtrl list(ecr::ui::ReportListCtrl::Style::Numbered, nullptr);
        ShowJournal(list);
        benchmark::DoNotOptimize(list.Model().rowCount());
    }
}
BENCHMARK(BM_LoadAndFirstShowing)->Unit(benchmark::kMillisecond);

// Scrolled from the top to the end and back, painted each way; with the find bar's matches of a
// text most lines hold marked in the rows painted, or none.
void BM_ScrollToEnd(benchmark::State& state) {
    ecr::ui::ReportListCtrl list(ecr::ui::ReportListCtrl::Style::Numbered, nullptr);
    ShowJournal(list);
    list.MarkMatches(state.range(0) == 0 ? QString() : QStringLiteral("e"));
    for (auto _ : state) {
        list.scrollToBottom();
        QApplication::processEvents();
        list.scrollToTop();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ScrollToEnd)->Arg(0)->Arg(1)->ArgNames({"marked"})->Unit(benchmark::kMillisecond);

}  // namespace
