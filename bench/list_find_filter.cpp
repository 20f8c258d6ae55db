// The find bar over a journal of a million lines: counting the lines that hold a text (folded
// for case and accents, line by line), and the switch "only matching lines" turned on and off
// with the list painted each time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "platform/Format.h"
#include "ui/window/FindBar.h"
#include "ui/window/ReportListCtrl.h"

namespace {

constexpr int kRows = 1000000;

// Every hundredth line holds "CAFÉ"; the others "WHITE BREAD".
const ecr::LineStore& Journal() {
    static const ecr::LineStore journal = [] {
        ecr::LineStore lines(2);
        for (int i = 0; i < kRows; ++i) {
            lines.AppendRow(
                std::to_string(i),
                ecr::Format("%06d %-27s\x80%d.%02d", i,
                            i % 100 == 0 ? "CAF\xC9 AU LAIT" : "WHITE BREAD", i % 100, i % 97));
        }
        return lines;
    }();
    return journal;
}

void BM_CountMatches(benchmark::State& state) {
    ecr::ui::ReportListModel model(2);
    model.Load([](ecr::LineStore& lines) { lines = Journal(); });
    const QString text = state.range(0) == 0 ? QStringLiteral("cafe") : QStringLiteral("bread");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecr::ui::MatchingRows(model, text).size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CountMatches)->Arg(0)->Arg(1)->ArgNames({"most"})->Unit(benchmark::kMillisecond);

void BM_OnlyMatchingOnAndOff(benchmark::State& state) {
    QWidget window;
    window.resize(600, 800);
    auto* list = new ecr::ui::ReportListCtrl(ecr::ui::ReportListCtrl::Style::Numbered, &window);
    list->setGeometry(0, 0, 600, 800);
    list->SetUpColumns();
    list->Model().Load([](ecr::LineStore& lines) { lines = Journal(); });
    ecr::ui::FindBar find(*list, &window);
    window.show();
    find.Open();
    find.setText(QStringLiteral("cafe"));
    QApplication::processEvents();
    for (auto _ : state) {
        find.SetOnlyMatching(true);
        QApplication::processEvents();
        find.SetOnlyMatching(false);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OnlyMatchingOnAndOff)->Unit(benchmark::kMillisecond);

}  // namespace
