#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "seedmaker/SeedWriter.h"
#include "seedmaker/Seeds.h"

namespace ecr::fuzz {
namespace {

namespace fs = std::filesystem;

// `seed` is taken by value, so the caller's bytes stay as they were. An empty one gives a seed of
// pieces only.
sample::Bytes Pieces(sample::Bytes seed, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        AppendPiece(seed, piece);
    }
    return seed;
}

// Command lines of the manual page and of the README (one folder and many), and those that
// only print.
void WriteOptionSeeds(const fs::path& corpus, const fs::path& sample) {
    SeedWriter seeds(corpus, "fuzz_cli_options");
    const std::string folder = sample.string();
    const std::vector<std::string> lines[] = {
        {"hourgrid", "-C", folder, "--currency", "$"},
        {"hourgrid", "-C", folder, "-l", "8", "--currency", "\xE2\x82\xAC", "--zero-skip-screen",
         "0"},
        {"hourgrid", "--report", "GR_TM001.REP", "--time-periods", "time_per.pgm", "--groups",
         "group.pgm", "--file-table", "filetab.dat", "--zero-skip-excel=1"},
        {"tapescope", "-C", folder, "--types", "0,1,6", "--format", "text", "-o", "journal.txt"},
        {"tapescope", "--journal", "ej_0001.rep", "--types", "none", "-l11"},
        {"shelfcount", "-C", folder, "--format", "xlsx", "-o", "stock.xlsx", "--has-descriptor",
         "0", "--descriptor-file", "plu.pgm"},
        {"keytrail", "-C", folder, "--format", "pdf", "-o", "keys.pdf"},
        {"hourgrid", "-C", folder, "--chart", "day.png"},
        {"tapescope", "--format", "csv", "-j", "2", folder, folder},
        {"shelfcount", "--format", "xlsx", "--output-dir", "reports", "-C", folder, folder},
        {"--help"},
        {"shelfcount", "--help"},
        {"--version"},
        {"hourgrid", "--language", "12"},
        {"tapescope", "--types", "0,14"},
    };
    for (const std::vector<std::string>& line : lines) {
        seeds.Write(Pieces({}, line));
    }
}

// Folders with the sample's names in other cases, a name twice but for case, links, a folder and
// a pipe under report names.
void WriteLookupSeeds(const fs::path& corpus) {
    SeedWriter seeds(corpus, "fuzz_register_lookup");
    struct Entry {
        std::uint8_t kind;
        std::string name;
    };
    // Each pair holds a folder's entries and the names to look up there. "Plu.pgm" matches both
    // "plu.pgm" and "PLU.PGM" but for case, while "plu.pgm" has an exact match.
    const std::pair<std::vector<Entry>, std::vector<std::string>> folders[] = {
        {{{0, "GR_TM001.REP"},
          {0, "GR_TM001.inf"},
          {0, "FILETAB.DAT"},
          {2, "Group.pgm"},
          {3, "time_per.pgm"},
          {0, "TIME_PER.PGM"}},
         {"gr_tm001.rep", "GROUP.PGM", "time_per.pgm", "gr_tm001.INF"}},
        {{{0, "plu.pgm"},
          {0, "PLU.PGM"},
          {0, "stock001.rep"},
          {1, "STOCK002.REP"},
          {4, "ej_0001.rep"},
          {0, "EJ_0002.REP"}},
         {"Plu.pgm", "plu.pgm", "stock002.rep", "ej_0001.rep", "Ej_0002.rep"}},
    };
    for (const auto& [entries, names] : folders) {
        // The number of entries goes first, as one byte, to mark where the entries end and the
        // names begin. Both folders have 6, and a list here must stay below 256.
        sample::Bytes seed{static_cast<std::uint8_t>(entries.size())};
        for (const Entry& entry : entries) {
            seed.push_back(entry.kind);
            AppendPiece(seed, entry.name);
        }
        seeds.Write(Pieces(seed, names));
    }
}

// Every kind of target, written and committed or abandoned, named from here or from its folder.
void WriteAtomicSeeds(const fs::path& corpus) {
    SeedWriter seeds(corpus, "fuzz_atomic_file");
    // Ten kinds, two modes and three values of `how` make 60 seeds.
    for (std::uint8_t kind = 0; kind < 10; ++kind) {
        for (const int mode : {0644, 0444}) {
            for (const std::uint8_t how : {2, 3, 0}) {
                // The mode takes two bytes, low byte first: 0644 is 0x1A4 and becomes 0xA4, 0x01.
                sample::Bytes seed{kind, static_cast<std::uint8_t>(mode & 0xFF),
                                   static_cast<std::uint8_t>(mode >> 8)};
                AppendPiece(seed, std::string_view("the old report\r\n"));
                AppendPiece(seed, std::string_view("report.txt"));
                // Stands between the two pieces for the old text and the name and the two pieces
                // of new text.
                seed.push_back(how);
                seeds.Write(Pieces(seed, {"DATE 21/11/2025\r\n", "TOTAL 12.50\r\n"}));
            }
        }
    }
}

}  // namespace

void WriteToolSeeds(const fs::path& corpus, const fs::path& sample) {
    WriteOptionSeeds(corpus, sample);
    WriteLookupSeeds(corpus);
    WriteAtomicSeeds(corpus);
}

}  // namespace ecr::fuzz
