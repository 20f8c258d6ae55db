#pragma once
// A believable shop's register folder, written byte by byte. Deterministic for a seed; `scale`
// multiplies the amount of data (receipts, PLUs, key-trail entries) for tests and benchmarks.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ecr::sample {

struct SampleOptions {
    std::uint32_t seed = 2010;
    int scale = 1;
};

// One entry of the register's file table, "file_tab.pgm".
struct FileTableEntry {
    int fileNumber;
    int recordCount;
    int recordLength;
};
using FileTableEntries = std::vector<FileTableEntry>;

// Each writes its program's files into `dir` and returns the file-table entries they need.
FileTableEntries WriteHourgridSample(const std::filesystem::path& dir,
                                     const SampleOptions& options);
FileTableEntries WriteStockSample(const std::filesystem::path& dir, const SampleOptions& options);
FileTableEntries WriteJournalSample(const std::filesystem::path& dir, const SampleOptions& options);
FileTableEntries WriteKeytrailSample(const std::filesystem::path& dir,
                                     const SampleOptions& options);

// 12 bytes per file number: record count and record length (16-bit little-endian), 8 unused.
void WriteFileTable(const std::filesystem::path& path, const FileTableEntries& entries);

// The whole folder: every program's files and the file table.
void WriteSample(const std::filesystem::path& dir, const SampleOptions& options);

}  // namespace ecr::sample
