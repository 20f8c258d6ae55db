#include "keylog/Keytrail.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "keylog/KeyTrailDecoder.h"
#include "keylog/KeyTrailReader.h"
#include "keylog/KeyTrailTexts.h"
#include "register/UsualFiles.h"

namespace ecr::keylog {
namespace {

// The bytes of entries a chunk holds, some 4,000 entries: enough to make a worker's hand-over
// rare, few enough that the rows of the chunks in flight hold a few MiB.
constexpr std::size_t kChunkBytes = std::size_t{1} << 13;

// The texts of one thread's entries.
struct alignas(kWorkerAlignment) WorkerTexts {
    KeyTrailTexts texts;
};

}  // namespace

// The first of the two files that opens, and its name.
std::optional<RegisterFile> OpenKeyTrail(std::string& name) {
    for (const char* candidate : kKeyTrailNames) {
        if (auto file = RegisterFile::Open(candidate)) {
            name = candidate;
            return file;
        }
    }
    // The name is set on failure too, so KeyTrailFileName has an answer when neither file opens.
    name = kKeyTrailNames[0];
    return std::nullopt;
}

template <typename Rows>
bool AppendKeytrailRows(const RecordSizes& sizes, int languageIndex, Rows& rows,
                        const std::type_identity_t<KeyRowAppend<Rows>>& append,
                        const Progress& progress) {
    std::string name;
    std::optional<RegisterFile> file = OpenKeyTrail(name);
    if (!file) {
        return false;
    }
    std::vector<WorkerTexts> workers(std::max(1u, rows.PartThreads()),
                                     WorkerTexts{KeyTrailTexts(sizes, languageIndex)});
    KeyTrailReader reader(*file, progress);
    const bool taken = AppendRowsInParts<Rows>(
        [&reader](std::size_t mostBytes) {
            RecordPiece piece;
            piece.bytes = reader.NextEntries(mostBytes, piece.rows);
            return piece;
        },
        kChunkBytes, rows,
        [&](std::span<const std::uint8_t> entries, std::int64_t rowsBefore, Rows& part,
            unsigned worker) {
            KeyTrailDecoder decoder(entries);
            KeyEntry entry;
            for (std::int64_t row = rowsBefore + 1; decoder.Next(entry); ++row) {
                if (!append(name, row, entry, workers[worker].texts.DescribeKeyCode(entry), part)) {
                    return false;
                }
            }
            return true;
        });
    return taken && !reader.Failed();
}

template bool AppendKeytrailRows(const RecordSizes&, int, DataRows&, const KeyRowAppend<DataRows>&,
                                 const Progress&);
template bool AppendKeytrailRows(const RecordSizes&, int, ReportLines&,
                                 const KeyRowAppend<ReportLines>&, const Progress&);

bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, ReportLines& lines,
                  const Progress& progress) {
    return AppendKeytrailRows<ReportLines>(
        sizes, languageIndex, lines,
        [](std::string_view, std::int64_t row, const KeyEntry&, const std::string& text,
           ReportLines& part) {
            char number[24];
            const auto end = std::to_chars(number, number + sizeof number, row).ptr;
            return part.AppendRow(std::string_view(number, static_cast<std::size_t>(end - number)),
                                  text);
        },
        progress);
}

std::string KeyTrailFileName() {
    std::string name;
    OpenKeyTrail(name);
    return name;
}

}  // namespace ecr::keylog
