// Building the PLU stock report of a register that writes its stock records without
// descriptors, so that every line needs the PLU program's descriptor of its code. Beside our
// build runs a plain one, built the straightforward way (one read
// per stock record, and for every shown record an open of "plu.pgm" and a scan from its start,
// one record read at a time), and a bare read of the same bytes in large blocks, without
// decoding. Every record gives a line (zero counts are shown), so records and lines agree.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SilentMessages.h"
#include "core/ReportSettings.h"
#include "output/LineStore.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/PluProgram.h"
#include "sample/StockSample.h"
#include "stock/StockDigits.h"
#include "stock/StockReport.h"

namespace {

using ecr::LineStore;
using ecr::RegisterFile;

constexpr int kPluRecordSize = ecr::sample::kSamplePluRecordSize;

// A stock report and a PLU program of the same number of records, written once per size into
// a private temporary folder.
class StockFiles {
  public:
    StockFiles() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stock-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder_ = pattern;
    }
    ~StockFiles() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Settings for the report of `records` records against a PLU program of as many.
    ecr::ReportSettings SettingsFor(std::size_t records) {
        ecr::ReportSettings settings;
        const std::string stem = (folder_ / std::to_string(records)).string();
        settings.reportFile = stem + ".rep";
        settings.reportName = std::to_string(records) + ".rep";
        settings.descriptorFile = stem + ".pgm";
        settings.hasDescriptor = 0;
        settings.zeroSkipScreen = 0;
        if (written_.emplace(records, true).second) {
            ecr::sample::WriteFile(settings.descriptorFile,
                                   ecr::sample::MakePluProgram(2010, records, kPluRecordSize));
            ecr::sample::WriteFile(settings.reportFile,
                                   ecr::sample::MakeStockReport(2011, records, records, false));
        }
        return settings;
    }

  private:
    std::filesystem::path folder_;
    std::map<std::size_t, bool> written_;
};

StockFiles& Files() {
    static StockFiles files;
    return files;
}

// --- The plain build: every shown record scans "plu.pgm" from its start. -----------------

std::string PlainLookUpPluDescriptor(const std::string& descriptorFile, int pluRecordSize,
                                     const std::uint8_t* code) {
    if (pluRecordSize == 0) {
        return {};
    }
    std::optional<RegisterFile> file = RegisterFile::Open(descriptorFile);
    if (!file) {
        return {};
    }
    std::uint8_t record[256];
    for (std::int64_t offset = 0;; offset += pluRecordSize) {
        const auto size = static_cast<std::size_t>(pluRecordSize);
        if (file->ReadAt(offset, record, size) < size) {
            return {};
        }
        if (std::memcmp(record, code, 9) == 0) {
            return std::string(ecr::DescriptorText(record + 9, 20));
        }
    }
}

void PlainRebuildReport(const ecr::ReportSettings& settings, int pluRecordSize, LineStore& lines) {
    lines.Clear();
    std::optional<RegisterFile> file = RegisterFile::Open(settings.reportFile);
    if (!file) {
        return;
    }
    const std::size_t recordSize = settings.hasDescriptor == 1 ? 33 : 13;
    std::uint8_t record[33];
    for (std::int64_t offset = 0;; offset += static_cast<std::int64_t>(recordSize)) {
        if (file->ReadAt(offset, record, recordSize) < recordSize) {
            break;
        }
        char code[20];
        const int codeLength = ecr::stock::BcdDigitText(record, 9, code, sizeof code);
        const int count = ecr::stock::StockCount(record + (settings.hasDescriptor == 1 ? 29 : 9));
        if (count == 0 && settings.zeroSkipScreen == 1) {
            continue;
        }
        char countText[ecr::stock::kCountTextRoom];
        const std::string countString(ecr::stock::CountText(count, countText));
        const std::string descriptor =
            settings.hasDescriptor == 1
                ? std::string(ecr::DescriptorText(record + 9, 20))
                : PlainLookUpPluDescriptor(settings.descriptorFile, pluRecordSize, record);
        const std::string codeString(code, static_cast<std::size_t>(codeLength));
        lines.AppendLine(ECR_FORMAT_UNCHECKED("%018s %20s %9s", codeString.c_str(),
                                              descriptor.c_str(), countString.c_str()));
    }
}

// The stock lines of a build (the header part is not the plain build's business).
std::vector<std::string> StockLines(const LineStore& lines, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < lines.Count(); ++i) {
        out.emplace_back(lines.Text(i));
    }
    return out;
}

// --- Benchmarks. ----------------------------------------------------------------------------

void BM_StockReport(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const ecr::ReportSettings settings = Files().SettingsFor(records);
    ecr::stock::StockReportState report;
    report.pluRecordSize = kPluRecordSize;
    LineStore lines;
    ecr::bench::SilentMessages messages;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecr::stock::RebuildStockReport(settings, report, lines, messages));
        benchmark::DoNotOptimize(lines.Count());
    }
    if (messages.shown != 0) {
        state.SkipWithError("the stock report could not be read");
    }
    // The heading and the rule are not stock lines.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.Count() - 2));
    state.counters["lines"] = static_cast<double>(lines.Count() - 2);
}
BENCHMARK(BM_StockReport)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_StockReportPlain(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const ecr::ReportSettings settings = Files().SettingsFor(records);
    LineStore lines;
    for (auto _ : state) {
        PlainRebuildReport(settings, kPluRecordSize, lines);
        benchmark::DoNotOptimize(lines.Count());
    }
    // Both builds must give the same lines.
    ecr::stock::StockReportState report;
    report.pluRecordSize = kPluRecordSize;
    LineStore ours;
    ecr::bench::SilentMessages messages;
    if (!ecr::stock::RebuildStockReport(settings, report, ours, messages)) {
        state.SkipWithError("the build stopped");
    } else if (StockLines(ours, 2) != StockLines(lines, 0)) {
        state.SkipWithError("the plain build gives other lines");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.Count()));
    state.counters["lines"] = static_cast<double>(lines.Count());
}
BENCHMARK(BM_StockReportPlain)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bytes of the stock report and the PLU program read in 1 MiB blocks, nothing decoded.
void BM_StockBytesRead(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    const ecr::ReportSettings settings = Files().SettingsFor(records);
    std::vector<std::uint8_t> block(std::size_t{1} << 20);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : {settings.reportFile, settings.descriptorFile}) {
            std::optional<RegisterFile> file = RegisterFile::Open(path);
            std::int64_t offset = 0;
            for (std::size_t got; (got = file->ReadAt(offset, block.data(), block.size())) > 0;) {
                offset += static_cast<std::int64_t>(got);
            }
            bytes += offset;
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records));
}
BENCHMARK(BM_StockBytesRead)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
