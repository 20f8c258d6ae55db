#pragma once
// The seeds of the targets of what leaves the program and of the tool's own machinery, made by
// make-fuzz-seeds beside those of the register readers.
#include <filesystem>

namespace ecr::fuzz {

// fuzz_workbook, fuzz_text_output, fuzz_pdf_pages: the fills and reports of the sample folder
// (`few`: the sample's group-by-time-period files with a few periods) and a few made by hand.
void WriteOutputSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sample,
                      const std::filesystem::path& few);

// fuzz_cli_options: the command lines of the manual page and of the README, and those that
// only print; fuzz_register_lookup: folders of the register's names in other cases;
// fuzz_atomic_file: every kind of target, committed and abandoned.
void WriteToolSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sample);

}  // namespace ecr::fuzz
