/*
 * Runs the four sample writers in turn on one folder and pools the file-table entries they return;
 * the table comes last because its size depends on the highest file number among them.
 */
#include "sample/Sample.h"

#include <algorithm>

#include "sample/Bytes.h"

namespace ecr::sample {

void WriteFileTable(const std::filesystem::path& path, const FileTableEntries& entries) {
    int highest = 0;
    for (const auto& e : entries) {
        highest = std::max(highest, e.fileNumber);
    }
    // File numbers index the slots directly, slot 0 included: a highest number of 5 gives 6 * 12 =
    // 72 bytes, and numbers without an entry stay zero.
    Bytes table(static_cast<std::size_t>(highest + 1) * 12, 0);
    for (const auto& e : entries) {
        Bytes entry;
        AppendLe16(entry, e.recordCount);
        AppendLe16(entry, e.recordLength);
        std::copy(entry.begin(), entry.end(), table.begin() + e.fileNumber * 12);
    }
    WriteFile(path, table);
}

void WriteSample(const std::filesystem::path& dir, const SampleOptions& options) {
    std::filesystem::create_directories(dir);
    FileTableEntries entries;
    for (auto* writer :
         {&WriteHourgridSample, &WriteStockSample, &WriteJournalSample, &WriteKeytrailSample}) {
        const FileTableEntries own = writer(dir, options);
        entries.insert(entries.end(), own.begin(), own.end());
    }
    WriteFileTable(dir / "file_tab.pgm", entries);
}

}  // namespace ecr::sample
