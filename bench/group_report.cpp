// RebuildReport on a busy day: 96 ten-minute periods, every one printing all 99 groups.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "SilentMessages.h"
#include "grouptime/GroupReport.h"
#include "output/LineStore.h"
#include "sample/HourgridSample.h"
#include "sample/Sample.h"

namespace {

constexpr int kBusyScale = 6;  // 96 periods over the opening hours, all 99 groups selling

using ecr::bench::SilentMessages;

// The sample folder at the busy scale, written once for the program's run and removed at its end.
class BusySample {
  public:
    // Aborts when no folder can be made, since every path of the report settings points into it.
    BusySample() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ecr-bench-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so the string must be writable and holds
        // the real folder name only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
        ecr::sample::WriteSample(path_, {2010, kBusyScale});
    }
    // A copy would remove the folder in its own destructor while the other object still pointed at
    // it.
    BusySample(const BusySample&) = delete;
    BusySample& operator=(const BusySample&) = delete;
    ~BusySample() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The static is built on the first call, which writes the sample, and destroyed at normal program
// exit, which removes it. The returned reference stays valid in between.
const std::filesystem::path& BusyFolder() {
    static const BusySample sample;
    return sample.Path();
}

ecr::ReportSettings BusySettings(int zeroSkip) {
    const std::filesystem::path& folder = BusyFolder();
    ecr::ReportSettings settings;
    settings.reportFile = (folder / ecr::sample::kSampleGroupReportName).string();
    settings.reportName = std::string(ecr::sample::kSampleGroupReportName);
    settings.fileTable = (folder / "file_tab.pgm").string();
    settings.timePeriodFile = (folder / "time_per.pgm").string();
    settings.groupFile = (folder / "group.pgm").string();
    settings.currencySymbol.push_back('$');
    settings.zeroSkipScreen = zeroSkip;
    return settings;
}

// The settings are made before the timed loop, so writing the sample on first use is not measured.
// The line store and the kept state live across iterations, so later builds run with what earlier
// ones left in them.
void RebuildBusyDay(benchmark::State& state) {
    const ecr::ReportSettings settings = BusySettings(static_cast<int>(state.range(0)));
    ecr::LineStore lines;
    SilentMessages messages;
    ecr::grouptime::GroupReportState kept;
    int opens = 0;
    for (auto _ : state) {
        // Made anew for each build, so the count of file opens read below belongs to one build and
        // not to the sum of them.
        ecr::RegisterRecords records(settings.fileTable, messages);
        benchmark::DoNotOptimize(ecr::grouptime::RebuildReport(settings, records, lines, kept));
        opens = records.FileOpens();
    }
    // The count covers all iterations, so a message in a single build is enough to mark the run as
    // failed.
    if (messages.shown != 0) {
        state.SkipWithError("a register file could not be read");
    }
    state.counters["lines"] = static_cast<double>(lines.Count());
    state.counters["file_opens_per_build"] = opens;
    // As a rate, the number of iterations is divided by the measured time when the results are
    // reported.
    state.counters["builds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Argument: zeroSkipScreen (0 prints every group of every period).
BENCHMARK(RebuildBusyDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
