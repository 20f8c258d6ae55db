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

sample::Bytes Pieces(sample::Bytes seed, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        AppendPiece(seed, piece);
    }
    return seed;
}

// Command lines of the manual page and of the README, and those that only print.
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

}  // namespace

void WriteToolSeeds(const fs::path& corpus, const fs::path& sample) {
    WriteOptionSeeds(corpus, sample);
}

}  // namespace ecr::fuzz
