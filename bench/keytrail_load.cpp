// Loading the key and event log: our load (each program file read once, each key named once)
// beside a plain load that names every row afresh (every row opens its program files again, and
// every NLU key scans "plu.pgm" record by record), and beside a read of the same files without
// decoding. Generated data: 2000 PLUs, the sample keyboard, a key trail of which about a third
// are NLU keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "keylog/EventText.h"
#include "keylog/KeyCode.h"
#include "keylog/KeyTrailDecoder.h"
#include "keylog/Keytrail.h"
#include "keylog/ProgramRecords.h"
#include "keylog/RecordSizes.h"
#include "output/LineStore.h"
#include "platform/Format.h"
#include "platform/RegisterFile.h"
#include "register/PluProgram.h"
#include "sample/Bytes.h"
#include "sample/KeytrailSample.h"
#include "sample/Sample.h"

namespace {

using namespace ecr;
using namespace ecr::keylog;

constexpr int kScale = 10;  // 2000 PLUs in "plu.pgm"

// One register folder per trail length, made once for the whole run.
class Folders {
  public:
    ~Folders() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Returns the folder for a trail length, writing it on the first request and finding it in the
    // map afterwards. The reference stays valid while other lengths are added, because a std::map
    // does not move its elements.
    const std::filesystem::path& For(std::size_t entries) {
        auto it = folders_.find(entries);
        if (it != folders_.end()) {
            return it->second;
        }
        // The root is made on first need and shared by the lengths; each gets a subfolder named
        // after its number of entries, such as "10000".
        if (root_.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "keytrail-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) {
                std::abort();
            }
            root_ = pattern;
        }
        const auto dir = root_ / std::to_string(entries);
        std::filesystem::create_directories(dir);
        const sample::SampleOptions options{2010, kScale};
        sample::WriteStockSample(dir, options);
        sample::WriteKeytrailSample(dir, options);
        // Written after the samples, so that the trail of the requested length is the one that
        // remains under this name.
        sample::WriteFile(dir / "keytrail.pgm", sample::MakeKeyTrail(2010, entries));
        return folders_.emplace(entries, dir).first->second;
    }

  private:
    std::filesystem::path root_;
    std::map<std::size_t, std::filesystem::path> folders_;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

// The loads open their files by bare names such as "keytrail.pgm", so the working directory
// selects the data. This must run before the record sizes are read, and outside the timed loop,
// because the first call for a length generates the files.
void EnterFolder(std::size_t entries) {
    std::filesystem::current_path(TheFolders().For(entries));
}

// --- The plain load: every row named afresh from the files -------------------------------------

constexpr int kBufferSize = 200;

// Keeps a record within the fixed buffers of the plain load; a size of zero or less is refused
// too, as it could not address records.
bool UsableSize(int size) {
    return size >= 1 && size <= kBufferSize;
}

// Record `index` of `size` bytes read into `buffer`; false when it is not wholly in the file.
bool ReadWholeRecord(const char* fileName, int size, int index, std::uint8_t* buffer) {
    if (!UsableSize(size) || index < 0) {
        return false;
    }
    // Opened again on each call, which is the cost this plain load is meant to show. With size 20
    // and index 3 the bytes 60 to 79 are read; a shorter read counts as no record.
    auto file = RegisterFile::Open(fileName);
    return file && file->ReadAt(static_cast<std::int64_t>(index) * size, buffer,
                                static_cast<std::size_t>(size)) == static_cast<std::size_t>(size);
}

// Codes count from 1 and records from 0, hence code - 1. Without a whole record the text falls
// back to a number: a key link shows its code less 600, so 605 would give "[K] KEY LINK 5".
std::string PlainFunctionKey(int code, const RecordSizes& sizes) {
    std::uint8_t record[kBufferSize];
    if (!ReadWholeRecord("funckey.pgm", sizes.funcKeyRecordSize, code - 1, record)) {
        return code <= kLastFunctionKey ? Format("[F] KEY CODE %d", code)
                                        : Format("[K] KEY LINK %d", code - 600);
    }
    const std::string name =
        NameText({record, static_cast<std::size_t>(sizes.funcKeyRecordSize)}, 16);
    if (code > kLastFunctionKey) {
        return "[K] " + name;
    }
    // Codes 77 to 116 also carry a number from 1 to 40: 77 ends in <M1> and 116 in <M40>.
    return code >= 77 && code <= 116 ? Format("[F] %s <M%d>", name.c_str(), code - 76)
                                     : "[F] " + name;
}

// Resolves a key in two steps: the record at the index gives a PLU code, and that code is searched
// for in the PLU program. Each step has its own fallback text, so a row always gets a name: index
// 4 without a usable record gives "[P] NLU5".
std::string PlainLookUpNluName(const char* fileName, int size, int index, int pluSize) {
    std::uint8_t record[kBufferSize];
    if (size < static_cast<int>(kPluCodeSize) || !ReadWholeRecord(fileName, size, index, record)) {
        return Format("[P] NLU%d", index + 1);
    }
    // Each candidate is read into a fixed buffer, so a PLU record larger than that skips the
    // search and leaves the code itself as the text.
    if (IsUsablePluRecordSize(pluSize) && pluSize <= kBufferSize) {
        if (auto plu = RegisterFile::Open(kPluProgramName)) {
            std::uint8_t candidate[kBufferSize];
            const auto length = static_cast<std::size_t>(pluSize);
            // Scans from the first record, so the first PLU with an equal code wins. A short read,
            // at the end of the file or in a partial last record, ends the scan.
            for (std::int64_t k = 0; plu->ReadAt(k * pluSize, candidate, length) == length; ++k) {
                if (std::equal(record, record + kPluCodeSize, candidate)) {
                    return "[P] " + std::string(DescriptorText(candidate + kPluDescriptorOffset,
                                                               length - kPluDescriptorOffset));
                }
            }
        }
    }
    // No PLU has this code: its bytes are shown as two hex digits each, so 0x12 0x34 adds "1234".
    std::string text = "[P] PLU";
    for (std::size_t i = 0; i < kPluCodeSize; ++i) {
        text += Format("%02x", record[i]);
    }
    return text;
}

// Sorts the code by kind and turns it into what each lookup needs: function keys and links pass
// the code itself, while NLU keys subtract the base of their range to get a record index from 0.
std::string PlainDescribeKeyCode(const KeyEntry& entry, const RecordSizes& sizes) {
    switch (KindOf(entry.code)) {
        case KeyKind::FunctionKey:
        case KeyKind::KeyLink:
            return PlainFunctionKey(entry.code, sizes);
        case KeyKind::NluKey:
            return PlainLookUpNluName("nlu.pgm", sizes.nluRecordSize, entry.code - kNluIndexBase,
                                      sizes.pluRecordSize);
        case KeyKind::SecondNluKey:
            return PlainLookUpNluName("RKBDNLU.pgm", sizes.rkbdNluRecordSize,
                                      entry.code - kRkbdNluIndexBase, sizes.pluRecordSize);
        case KeyKind::Event:
            return EventText(entry, 0);
    }
    // A code of none of the kinds above gets an empty text, and its row is still added.
    return {};
}

// The trail read two bytes at a time, each entry's text looked up afresh.
void PlainLoadKeytrail(const RecordSizes& sizes, LineStore& lines) {
    // Without a trail file the list is left as it was.
    auto file = RegisterFile::Open("keytrail.pgm");
    if (!file) {
        return;
    }
    std::int64_t at = 0;
    std::uint8_t word[4];
    // Reads at the running offset and moves it on by the length asked for, even after a short
    // read; the callers stop at the first failure, so that offset is not used again.
    auto read = [&](std::size_t length) {
        const bool whole = file->ReadAt(at, word, length) == length;
        at += static_cast<std::int64_t>(length);
        return whole;
    };
    // Rows are numbered from 1. The loop ends when fewer than two bytes remain, so a single odd
    // byte at the end gives no row.
    for (int row = 1; read(2); ++row) {
        KeyEntry entry;
        // The low byte comes first: bytes 0x34 0x12 make the code 0x1234.
        entry.code = static_cast<std::uint16_t>(word[0] | word[1] << 8);
        const int operands = OperandWords(entry.code);
        if (operands > 0) {
            // An entry whose operands are cut off by the end of the file is dropped whole, without
            // a row.
            if (!read(2 * static_cast<std::size_t>(operands))) {
                break;
            }
            entry.operand1 = static_cast<std::uint16_t>(word[0] | word[1] << 8);
            entry.operand2 = static_cast<std::uint16_t>(word[2] | word[3] << 8);
        }
        lines.AppendRow(std::to_string(row), PlainDescribeKeyCode(entry, sizes));
    }
}

// --- Benchmarks --------------------------------------------------------------------------------

std::size_t NluShare(const LineStore& lines) {
    std::size_t nlu = 0;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        // Every text the plain NLU lookup returns starts with this prefix, found or not, so
        // unresolved keys count as well; each match adds 1.
        nlu += lines.Text(i, 1).starts_with("[P] ");
    }
    return nlu;
}

// Compares the number cell and the text cell of each row in order; the counts are checked first so
// that the index is valid in both lists.
bool SameRows(const LineStore& a, const LineStore& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Count(); ++i) {
        if (a.Text(i, 0) != b.Text(i, 0) || a.Text(i, 1) != b.Text(i, 1)) {
            return false;
        }
    }
    return true;
}

void SetCounters(benchmark::State& state, const LineStore& lines) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.Count()));
    state.counters["lines"] = static_cast<double>(lines.Count());
    state.counters["nlu_share"] =
        static_cast<double>(NluShare(lines)) / static_cast<double>(lines.Count());
}

void BM_OurLoad(benchmark::State& state) {
    EnterFolder(static_cast<std::size_t>(state.range(0)));
    LineStore lines(2);
    for (auto _ : state) {
        // Each iteration loads into a new list, so no rows pile up and no earlier storage is
        // reused. Releasing the previous list falls within the timed part, here and in the plain
        // load alike.
        lines = LineStore(2);
        // The record sizes are read inside the timed loop in both loads, so the comparison
        // includes that work on each side.
        benchmark::DoNotOptimize(LoadKeytrail(ReadRecordSizes(), 0, lines));
        benchmark::DoNotOptimize(lines.Count());
    }
    SetCounters(state, lines);
}

void BM_PlainAlgorithm(benchmark::State& state) {
    EnterFolder(static_cast<std::size_t>(state.range(0)));
    LineStore lines(2);
    for (auto _ : state) {
        lines = LineStore(2);
        PlainLoadKeytrail(ReadRecordSizes(), lines);
        benchmark::DoNotOptimize(lines.Count());
    }
    // The two loads must give the same rows.
    LineStore ours(2);
    // Runs after the timed loop, so it does not affect the figures. It compares the rows of the
    // last iteration with a fresh load, and a difference marks the run as failed instead of
    // reporting its counters.
    if (!LoadKeytrail(ReadRecordSizes(), 0, ours) || !SameRows(ours, lines)) {
        state.SkipWithError("the loads differ");
        return;
    }
    SetCounters(state, lines);
}

// The key trail and the four program files read whole, nothing decoded.
void BM_ReadOnly(benchmark::State& state) {
    const auto entries = static_cast<std::size_t>(state.range(0));
    EnterFolder(entries);
    std::vector<std::uint8_t> bytes;
    std::int64_t total = 0;
    for (auto _ : state) {
        // Reset for each pass, so after the loop it holds the bytes of one pass, which are then
        // multiplied by the iterations.
        total = 0;
        for (const char* name :
             {"keytrail.pgm", "funckey.pgm", "nlu.pgm", "RKBDNLU.pgm", kPluProgramName}) {
            auto file = RegisterFile::Open(name);
            // A file that cannot be opened or read is passed over and adds nothing to the byte
            // count.
            if (file && file->ReadAll(bytes)) {
                total += static_cast<std::int64_t>(bytes.size());
            }
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries));
    state.SetBytesProcessed(state.iterations() * total);
}

BENCHMARK(BM_OurLoad)->Arg(10'000)->Arg(30'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The work grows with NLU rows times PLUs: at 30,000 entries, about a third of them NLU keys, some
// 10,000 rows each scan up to 2000 records, so up to 20 million reads in one load. The
// million-entry trail is therefore run only for the other two.
BENCHMARK(BM_PlainAlgorithm)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOnly)->Arg(10'000)->Arg(30'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
