// Loading a journal of realistic receipts into the list, beside a plain load that goes record by
// record (one 45-byte read per record, one string object per cell, and a search of the list for
// the row number before every row is added), and beside a bare read of the same bytes in the
// same blocks, without decoding. Run it on a quiet machine: the figures are the fastest of five
// runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ReportTables.h"
#include "journal/JournalLoad.h"
#include "journal/JournalRecord.h"
#include "output/LineStore.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/WholeRecords.h"
#include "sample/JournalSample.h"

namespace {

using ecr::LineStore;
using ecr::RegisterFile;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Journals of the sizes benchmarked, written once into a private temporary folder.
class JournalFiles {
  public:
    JournalFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ej-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder_ = pattern;
    }
    ~JournalFiles() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const std::string& Of(std::size_t records) {
        auto& path = paths_[records];
        if (path.empty()) {
            path = (folder_ / ("ej_" + std::to_string(records) + ".rep")).string();
            ecr::sample::WriteFile(path, ecr::sample::MakeJournal(2010, records));
        }
        return path;
    }

  private:
    std::filesystem::path folder_;
    std::map<std::size_t, std::string> paths_;
};

JournalFiles& Files() {
    static JournalFiles files;
    return files;
}

// --- The plain load: one record, one row at a time. --------------------------------------------

struct PlainJournal {
    bool ticked[14];         // the fourteen type boxes
    bool searchRows = true;  // step 2 of the row append
    std::string currentLine;
    Rows list;
};

bool PlainPassesFilter(const PlainJournal& j, unsigned typeMask) {
    for (int n = 0; n < 14; ++n) {
        if (j.ticked[n] && (typeMask >> n & 1u) != 0) {
            return true;
        }
    }
    return false;
}

void PlainSetLineText(PlainJournal& j, const char* text) {
    j.currentLine.clear();
    for (int i = 0; i < 40 && text[i] != '\0'; ++i) {
        j.currentLine.push_back(text[i]);
    }
}

std::size_t PlainAppendJournalRow(PlainJournal& j, int number) {
    const std::string text = ecr::Format("%d", number);
    std::size_t index = j.list.size();
    if (j.searchRows) {
        for (index = 0; index < j.list.size() && j.list[index].first != text; ++index) {
        }
    }
    if (index == j.list.size()) {
        j.list.emplace_back(text, std::string());
    }
    for (char& c : j.currentLine) {
        if (c == '\x14') {
            c = ' ';
        } else if (c == '\xAC') {
            c = '\x80';
        }
    }
    j.list[index].second = j.currentLine;
    return index;
}

void PlainLoadJournal(PlainJournal& j, const std::string& path) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    if (!file) {
        return;
    }
    const std::string title =
        ecr::Format("%s %s", ecr::JournalTitle(0).c_str(), ecr::ReportWord(0).c_str());
    PlainSetLineText(j, title.c_str());
    PlainAppendJournalRow(j, 0);
    int next = 1;
    unsigned char record[45];
    for (std::int64_t k = 0; file->ReadAt(k * 45, record, 45) == 45; ++k) {
        if (!PlainPassesFilter(j, static_cast<unsigned>(record[41] | record[42] << 8))) {
            continue;
        }
        char text[41] = {};
        std::copy(record, record + 40, text);
        PlainSetLineText(j, text);
        PlainAppendJournalRow(j, next++);
    }
}

// ----------------------------------------------------------------------------------------------

Rows RowsOf(const LineStore& list) {
    Rows rows;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        rows.emplace_back(list.Text(i, 0), list.Text(i, 1));
    }
    return rows;
}

void Records(benchmark::State& state, std::size_t records) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * records * ecr::journal::kJournalRecordSize));
}

// The bytes of the journal, read in the load's blocks, not decoded.
void BM_ReadBytes(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const std::string& path = Files().Of(records);
    for (auto _ : state) {
        std::optional<RegisterFile> file = RegisterFile::Open(path);
        ecr::WholeRecordReader reader(*file, ecr::journal::kJournalRecordSize);
        std::size_t count = 0;
        while (const unsigned char* record = reader.Next()) {
            benchmark::DoNotOptimize(record);
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    Records(state, records);
}

// The bytes of the journal read whole into memory, into a new buffer or into the last one.
void BM_ReadWholeFile(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const bool reuseBuffer = state.range(1) != 0;
    const std::string& path = Files().Of(records);
    std::vector<unsigned char> kept;
    for (auto _ : state) {
        std::vector<unsigned char> fresh;
        std::vector<unsigned char>& bytes = reuseBuffer ? kept : fresh;
        benchmark::DoNotOptimize(RegisterFile::Open(path)->ReadAll(bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    Records(state, records);
}

// The load into a new list (the window's first load) or into the list of the last load, which
// the window has cleared (a reload after a filter change).
void BM_LoadJournal(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const bool reuseList = state.range(1) != 0;
    ecr::journal::JournalState journal;
    journal.filePath = Files().Of(records);
    LineStore kept(2);
    for (auto _ : state) {
        LineStore fresh(2);
        LineStore& list = reuseList ? kept : fresh;
        benchmark::DoNotOptimize(ecr::journal::LoadJournal(journal, {}, list));
        benchmark::DoNotOptimize(list.Count());
    }
    Records(state, records);
}

// The list's own share of a load: a million rows of a row number and a 40-byte line appended to
// the cleared list, without a file or any decoding.
void BM_AppendRowsOnly(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const std::string line =
        "SUBTOTAL                          \x80"
        "10.76";
    LineStore list(2);
    for (auto _ : state) {
        list.Clear();
        for (std::size_t i = 0; i < records; ++i) {
            list.AppendRow("123456", line);
        }
        benchmark::DoNotOptimize(list.Count());
    }
    Records(state, records);
}

// The plain load, with or without the search for the row number (which a load into an empty
// list never finds, so it changes nothing in the result), checked against ours row for row.
void BM_PlainLoad(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const std::string& path = Files().Of(records);
    PlainJournal plain{};
    std::fill(std::begin(plain.ticked), std::end(plain.ticked), true);
    plain.searchRows = state.range(1) != 0;
    for (auto _ : state) {
        plain.list.clear();
        plain.list.shrink_to_fit();
        PlainLoadJournal(plain, path);
        benchmark::DoNotOptimize(plain.list.size());
    }
    ecr::journal::JournalState journal;
    journal.filePath = path;
    LineStore ours(2);
    if (!ecr::journal::LoadJournal(journal, {}, ours) || RowsOf(ours) != plain.list) {
        state.SkipWithError("the plain load and ours differ");
    }
    Records(state, records);
}

constexpr std::int64_t kMillion = 1'000'000;

void Repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly()
        ->ComputeStatistics("min", [](const std::vector<double>& runs) {
            return *std::min_element(runs.begin(), runs.end());
        });
}

BENCHMARK(BM_ReadBytes)->Arg(20'000)->Arg(kMillion)->Apply(Repeated);
BENCHMARK(BM_ReadWholeFile)
    ->ArgsProduct({{kMillion}, {0, 1}})
    ->ArgNames({"records", "reused_buffer"})
    ->Apply(Repeated);
BENCHMARK(BM_LoadJournal)
    ->ArgNames({"records", "reused_list"})
    ->Args({20'000, 0})
    ->Args({kMillion, 0})
    ->Args({kMillion, 1})
    ->Apply(Repeated);
BENCHMARK(BM_AppendRowsOnly)->Arg(kMillion)->Apply(Repeated);
BENCHMARK(BM_PlainLoad)
    ->ArgNames({"records", "search"})
    ->Args({20'000, 1})
    ->Args({20'000, 0})
    ->Args({kMillion, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
