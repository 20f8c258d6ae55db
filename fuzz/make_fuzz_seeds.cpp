// make-fuzz-seeds CORPUS: writes the seed inputs of every fuzz target into CORPUS/<target>/,
// made from the sample register folder (two shops, scale 1) in the targets' framing
// (FuzzInput.h, FuzzLayouts.h): the register folders with a few choices of options, the
// packed fields of the sample's report for the decimal engine, profiles written by the
// dialogs' settings, and command lines that start the programs on the sample. The seeds of the
// targets of what leaves the program and of the tool's machinery are made in seedmaker/.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "FuzzLayouts.h"
#include "platform/IniProfile.h"
#include "sample/Bytes.h"
#include "sample/HourgridSample.h"
#include "sample/Sample.h"
#include "sample/StockSample.h"
#include "seedmaker/SeedWriter.h"
#include "seedmaker/Seeds.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"

namespace {

namespace fs = std::filesystem;
using ecr::fuzz::AppendPiece;
using ecr::fuzz::ReadFile;
using ecr::fuzz::SeedWriter;
using ecr::sample::Bytes;

// The sample folder's files of `layout` after `options`: a file the sample does not have is
// left out of the folder.
Bytes FolderSeed(const fs::path& sample, const ecr::fuzz::FolderLayout& layout,
                 const Bytes& options) {
    Bytes seed(options);
    seed.resize(layout.optionBytes, 0);
    std::uint8_t absent = 0;
    for (std::size_t i = 0; i < layout.files.size(); ++i) {
        if (!fs::exists(sample / layout.files[i])) {
            absent = static_cast<std::uint8_t>(absent | 1u << i);
        }
    }
    seed.push_back(absent);
    for (std::size_t i = 0; i < layout.files.size(); ++i) {
        const Bytes file = ReadFile(sample / layout.files[i]);
        if (i + 1 == layout.files.size()) {
            seed.insert(seed.end(), file.begin(), file.end());
        } else {
            AppendPiece(seed, file);
        }
    }
    return seed;
}

Bytes Le16(int value) {
    Bytes out;
    ecr::sample::AppendLe16(out, value);
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Four reads of the file table target: file number, record index, buffer choice (FuzzLayouts.h).
Bytes FileTableReads(int language, std::initializer_list<std::array<int, 3>> reads) {
    Bytes out{static_cast<std::uint8_t>(language)};
    for (const auto& [fileNumber, index, buffer] : reads) {
        out = Join({out, Le16(fileNumber), Le16(index), {static_cast<std::uint8_t>(buffer)}});
    }
    return out;
}

// A copy of the sample's group-by-time-period files with only the time periods `kept` (their
// records of the time-period program and of the report, the file table's count changed to
// match): a report that builds in a fraction of the time.
fs::path SomePeriods(const fs::path& sample, const fs::path& dest,
                     std::initializer_list<std::size_t> kept) {
    fs::create_directories(dest);
    for (const std::string_view name : ecr::fuzz::kGroupReportFiles) {
        fs::copy_file(sample / name, dest / name, fs::copy_options::overwrite_existing);
    }
    Bytes table = ReadFile(dest / "file_tab.pgm");
    const std::size_t countAt = 12 * 80;
    table[countAt] = static_cast<std::uint8_t>(kept.size());
    table[countAt + 1] = 0;
    ecr::sample::WriteFile(dest / "file_tab.pgm", table);
    for (const auto& [name, recordSize] :
         {std::pair{std::string_view("time_per.pgm"), ecr::sample::kSampleTimePeriodRecordSize},
          {ecr::sample::kSampleGroupReportName, ecr::sample::kSampleGroupReportRecordSize}}) {
        const Bytes file = ReadFile(dest / name);
        const auto size = static_cast<std::size_t>(recordSize);
        Bytes records;
        for (const std::size_t period : kept) {
            const auto from = file.begin() + static_cast<std::ptrdiff_t>(period * size);
            records.insert(records.end(), from, from + static_cast<std::ptrdiff_t>(size));
        }
        ecr::sample::WriteFile(dest / name, records);
    }
    return dest;
}

void WriteFolderSeeds(const fs::path& corpus, const std::vector<fs::path>& samples) {
    using namespace ecr::fuzz;
    struct Target {
        std::string_view name;
        const FolderLayout& layout;
        std::vector<Bytes> options;
    };
    const std::vector<Target> targets = {
        {"fuzz_file_table",
         kFileTableLayout,
         {FileTableReads(0, {{80, 0, 0}, {1, 5, 1}, {115, 3, 2}, {115, 19, 2}}),
          FileTableReads(6, {{80, 18, 0}, {1, 98, 1}, {115, -1, 2}, {3, 0, 4 * 63 + 3}})}},
        {"fuzz_group_report", kGroupReportLayout, {{0, 0, '$'}, {8, 3, 0x80}, {11, 1}}},
        {"fuzz_file_list", kFileListLayout, {Le16(83), Le16(2)}},
        {"fuzz_stock_report",
         kStockReportLayout,
         {{0, 0x02}, Join({{5, 0x0D}, Le16(ecr::sample::kSamplePluRecordSize)})}},
        {"fuzz_journal", kJournalLayout, {Join({{0}, Le16(0x3FFF)}), Join({{1}, Le16(0x0401)})}},
        {"fuzz_keytrail",
         kKeytrailLayout,
         {{0, 0}, Join({{9, 1}, Le16(24), Le16(16), Le16(16), Le16(48)})}},
    };
    for (const Target& target : targets) {
        SeedWriter seeds(corpus, target.name);
        for (const fs::path& sample : samples) {
            for (const Bytes& options : target.options) {
                seeds.Write(FolderSeed(sample, target.layout, options));
            }
        }
        if (&target.layout == &kGroupReportLayout) {
            // A period not in use, two with sales, the last opening hour without any, the one
            // with undefined times and the empty record.
            const std::size_t open = ecr::sample::SampleOpenPeriodCount({});
            const fs::path few = SomePeriods(samples.front(), samples.front() / "few",
                                             {0, 2, 3, open + 1, open + 2, open + 3});
            for (const Bytes& options : target.options) {
                seeds.Write(FolderSeed(few, target.layout, options));
            }
        }
    }
}

// Batches of each program (FuzzLayouts.h: kBatchLayouts): the two sample shops and a folder
// of empty files, joined to standard output, to a file per folder, onto a register file, and
// two folders of one name; a folder that fails after some rows (the hourgrid without its
// group program).
void WriteBatchSeeds(const fs::path& corpus, const std::vector<fs::path>& samples) {
    SeedWriter seeds(corpus, "fuzz_folder_batch");
    // how (the program added), where, the folder count less one, the folders given, the files
    // left out of folder b.
    struct Run {
        std::uint8_t how, where, count;
        int folders;
        std::uint8_t leftOutOfB;
    };
    constexpr std::array<Run, 7> kRuns = {{
        {0x20, 0, 2, 0x088, 0},     // csv of a, b, c to standard output, 2 jobs
        {0x04, 0, 2, 0x188, 0},     // lines of a, b, missing into a new folder
        {0x7C, 3, 1, 0x008, 0},     // jsonl of a, b into folder c, 4 jobs
        {0x08, 2, 1, 0x008, 0},     // jsonl of a, b onto a's first register file
        {0x14, 0, 1, 0x018, 0},     // csv of a and "a/" into one folder: one name twice
        {0x40, 1, 2, 0x011, 0x04},  // csv of b, c, a to a new file, b without its third file
        {0x0C, 0, 1, 0x001, 0x04},  // text of b, a into a new folder, b without its third file
    }};
    for (std::uint8_t program = 0; program < 4; ++program) {
        const ecr::fuzz::FolderLayout& layout = ecr::fuzz::kBatchLayouts[program];
        const Bytes first = FolderSeed(samples[0], layout, {});
        const Bytes second = FolderSeed(samples[1], layout, {});
        for (const auto& [how, where, count, folders, leftOutOfB] : kRuns) {
            Bytes seed{static_cast<std::uint8_t>(how | program), where, count};
            ecr::sample::AppendLe16(seed, folders);
            AppendPiece(seed, first);
            Bytes b = second;
            b.front() |= leftOutOfB;
            AppendPiece(seed, b);
            seeds.Write(seed);  // the rest, folder c: its files empty
        }
    }
}

// The packed fields of a totals entry of the sample's report: count (4 bytes), amount (5).
struct TotalsFields {
    Bytes count, amount;
};

std::vector<TotalsFields> PeriodTotals(const fs::path& sample) {
    const Bytes report = ReadFile(sample / ecr::sample::kSampleGroupReportName);
    std::vector<TotalsFields> totals;
    const std::size_t recordSize = ecr::sample::kSampleGroupReportRecordSize;
    for (std::size_t at = 0; at + recordSize <= report.size(); at += recordSize) {
        const auto entry = report.begin() + static_cast<std::ptrdiff_t>(at + 891);
        totals.push_back({Bytes(entry, entry + 4), Bytes(entry + 4, entry + 9)});
    }
    return totals;
}

Bytes TextBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A sample field of a type letter and the destination length the engine writes that type in.
Bytes FieldOf(char type, const TotalsFields& totals) {
    switch (type) {
        case 'A':
            return TextBytes("12345.67");
        case 'F':
            return totals.amount;
        case 'U':
            return {0x00, 0x12, 0x34};
        case 'I':
            return Le16(300);
        case 'L':
            return {0x39, 0x30, 0x00, 0x00};
        default:  // R: 61.5
            return {0, 0, 0, 0, 0, 0, 0x06, 0x1C, 0x50, 0, 0, 0, 0, 0, 0, 0};
    }
}

std::uint8_t DestinationLength(char type) {
    switch (type) {
        case 'A':
            return 36;
        case 'I':
            return 2;
        case 'L':
            return 4;
        case 'R':
            return 16;
        default:
            return 8;
    }
}

Bytes ConvertSeed(std::string_view code, const Bytes& source, std::uint8_t destLength) {
    Bytes seed{0};
    AppendPiece(seed, code);
    AppendPiece(seed, source);
    seed.push_back(31);  // the longest type A source
    seed.push_back(destLength);
    return seed;
}

Bytes CalculateSeed(std::string_view code, const Bytes& first, const Bytes& second,
                    std::uint8_t destByte) {
    Bytes seed{1};
    AppendPiece(seed, code);
    AppendPiece(seed, first);
    AppendPiece(seed, second);
    seed.insert(seed.end(), {31, 31, destByte});
    return seed;
}

void WriteDecimalSeeds(const fs::path& corpus, const fs::path& sample) {
    SeedWriter seeds(corpus, "fuzz_decimal_engine");
    const std::vector<TotalsFields> totals = PeriodTotals(sample);
    // What the report does with every period entry.
    for (std::size_t i = 0; i < totals.size() && i < 6; ++i) {
        const TotalsFields& t = totals[i];
        seeds.Write(ConvertSeed("FA", t.count, 15));
        seeds.Write(ConvertSeed("FA", t.amount, 15));
        seeds.Write(CalculateSeed("AFFF", Bytes(7, 0), t.count, 0x80));
        seeds.Write(CalculateSeed("AFFF", Bytes(8, 0), t.amount, 0x80));
        seeds.Write(CalculateSeed("DFFR", t.amount, t.count, 16));
    }
    // Every code the engine's table keeps, on fields of its types.
    const TotalsFields& t = totals.front();
    for (const std::string_view code : {"UA", "AU", "AI", "UL", "AL", "UI", "FL", "AF", "IU", "LR",
                                        "AR", "IA", "FA", "FF", "LU", "LF", "LA", "FR"}) {
        seeds.Write(ConvertSeed(code, FieldOf(code[0], t), DestinationLength(code[1])));
    }
    for (const std::string_view code :
         {"DLLR", "ALRR", "SLRR", "DLRR", "MLRR", "MLLL", "AUUU", "ALFF", "MLUL", "DULR",
          "AUAU", "AFAA", "AFFF", "SFFF", "MRUR", "MRRR", "ARRR", "SFLF", "SRRR", "MLLR",
          "MRRL", "MLRL", "DRLR", "SAAA", "MULR", "ALUU", "AAAA", "MALU", "DFFR", "MRIR"}) {
        seeds.Write(CalculateSeed(code, FieldOf(code[1], t), FieldOf(code[2], t),
                                  DestinationLength(code[3])));
    }
    for (const auto& [text, mode] :
         {std::pair{"12345", 'c'}, {"150", 'b'}, {"-7", 'c'}, {"5", 1}, {"   ", 'b'}, {"1.5", 0}}) {
        Bytes seed{2};
        AppendPiece(seed, std::string_view(text));
        seed.push_back(15);
        seed.push_back(static_cast<std::uint8_t>(mode));
        seeds.Write(seed);
    }
    // I and L results of values with a fraction under each rounding mode (bits 2-3 of the
    // first byte): half, a tenth, just under a half.
    for (const std::uint8_t mode : {1, 2, 3}) {
        for (const std::string_view text : {"12.5", "-0.5", "7.1", "32767.49", "2099999999.9"}) {
            for (const std::string_view code : {"AI", "AL"}) {
                Bytes seed = ConvertSeed(code, TextBytes(text), DestinationLength(code[1]));
                seed.front() = static_cast<std::uint8_t>(mode << 2);
                seeds.Write(seed);
            }
        }
    }
    for (const int margin : {1, 9, 14, 22}) {
        Bytes seed{3, static_cast<std::uint8_t>(margin), 1};
        AppendPiece(seed, std::string_view("$"));
        const Bytes text = TextBytes(margin == 9 ? "-12.34" : "123.45");
        seed.insert(seed.end(), text.begin(), text.end());
        seeds.Write(seed);
    }
}

// Profiles as the two dialogs write them with the sample's files, for the profile and for the
// settings dialog opened on it (as it is, every box clicked, a symbol typed, Cancel).
void WriteProfileSeeds(const fs::path& corpus, const fs::path& sample, const fs::path& scratch) {
    using namespace ecr;
    SeedWriter seeds(corpus, "fuzz_ini_profile");
    SeedWriter dialogSeeds(corpus, "fuzz_settings_dialog");
    for (const Program program : {Program::Hourgrid, Program::Shelfcount}) {
        const std::string path = (scratch / "profile.INI").string();
        fs::remove(path);
        FileAssociateSettings files(program, IniProfile(path));
        const bool hourgrid = program == Program::Hourgrid;
        files.Browsed(FileField::Report,
                      (sample / (hourgrid ? "GR_TM001.REP" : "STOCK001.REP")).string());
        files.Browsed(hourgrid ? FileField::TimePeriod : FileField::Descriptor,
                      (sample / (hourgrid ? "time_per.pgm" : "plu.pgm")).string());
        if (hourgrid) {
            files.Browsed(FileField::Group, (sample / "group.pgm").string());
        }
        files.Browsed(FileField::FileTable, (sample / "file_tab.pgm").string());
        DisplaySettings display(program, IniProfile(path));
        if (!files.Confirm() || !display.Confirm({0, 1, 1, "$"})) {
            throw std::runtime_error("cannot write the profile " + path);
        }
        const Bytes profile = ReadFile(path);
        for (const auto& [key, value] :
             {std::pair{"REPORT", "GR_TM002.REP"}, {"ZEROSKIP1", "1"}, {"NEW KEY", "x"}}) {
            Bytes seed{0};
            AppendPiece(seed, std::string_view("LAST"));
            AppendPiece(seed, std::string_view(key));
            AppendPiece(seed, std::string_view(value));
            seed.insert(seed.end(), profile.begin(), profile.end());
            seeds.Write(seed);
        }
        for (const std::uint8_t actions : {0x00, 0x07, 0x08, 0x1F}) {
            Bytes seed{static_cast<std::uint8_t>(hourgrid ? 0 : 1), 9, actions};
            AppendPiece(seed, std::string_view("kr."));
            seed.insert(seed.end(), profile.begin(), profile.end());
            dialogSeeds.Write(seed);
        }
    }
}

void WriteCommandLineSeeds(const fs::path& corpus, const fs::path& sample) {
    SeedWriter seeds(corpus, "fuzz_command_line");
    const std::string folder = sample.string();
    const std::pair<int, std::string> lines[] = {
        {0, "/usr/bin/Hourgrid -L1 -F" + folder + "*-ftfile_tab.pgm*"},
        {0, "/usr/bin/Hourgrid -F " + folder + " -L 6"},
        {1, "/usr/bin/Shelfcount -L5 -F" + folder + "*-f1plu.pgm*-ftfiletab.dat"},
        {2, "/usr/bin/Tapescope -F" + folder + "* -L11"},
        {3, "/usr/bin/Keytrail -L-3 -F" + folder},
    };
    for (const auto& [program, line] : lines) {
        Bytes seed{static_cast<std::uint8_t>(program)};
        seed.insert(seed.end(), line.begin(), line.end());
        seeds.Write(seed);
    }
    // Joined from values: every option in the usual order, in another order with a "*" at the
    // end, the folder alone, with blanks before the values.
    const std::pair<std::array<std::uint8_t, 3>, std::array<std::string, 5>> joined[] = {
        {{0x04 | 1, 0x0F, 0}, {"/usr/bin/Shelfcount", "5", folder, "file_tab.pgm", "plu.pgm"}},
        {{0x04 | 0, 0x1F, 13}, {"/usr/bin/Hourgrid", "11", folder, "filetab.dat", ""}},
        {{0x04 | 2, 0x02, 0}, {"Tapescope", "", folder, "", ""}},
        {{0x04 | 3, 0x03, 7}, {"Keytrail", "  +3", "  " + folder, "", ""}},
    };
    for (const auto& [bytes, values] : joined) {
        Bytes seed(bytes.begin(), bytes.end());
        for (const std::string& value : values) {
            AppendPiece(seed, value);
        }
        seeds.Write(seed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds CORPUS\n");
        return 2;
    }
    try {
        const fs::path corpus = argv[1];
        const fs::path scratch = corpus / "sample-folders";
        std::vector<fs::path> samples;
        for (const std::uint32_t seed : {2010u, 7u}) {
            samples.push_back(scratch / std::to_string(seed));
            ecr::sample::WriteSample(samples.back(), {seed, 1});
        }
        WriteFolderSeeds(corpus, samples);
        WriteBatchSeeds(corpus, samples);
        WriteDecimalSeeds(corpus, samples.front());
        WriteProfileSeeds(corpus, samples.front(), scratch);
        WriteCommandLineSeeds(corpus, samples.front());
        ecr::fuzz::WriteOutputSeeds(corpus, samples.front(), samples.front() / "few");
        ecr::fuzz::WriteToolSeeds(corpus, samples.front());
        fs::remove_all(scratch);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
