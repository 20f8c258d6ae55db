#include "keylog/Keytrail.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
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

// The list's rows of a chunk of entries, on one thread: each thread makes the texts with texts
// of its own.
class alignas(kWorkerAlignment) ListRowMaker {
  public:
    explicit ListRowMaker(const KeyTrailTexts& texts) : texts_(texts) {}

    bool Append(std::span<const std::uint8_t> entries, std::int64_t rowsBefore,
                ReportLines& lines) {
        KeyTrailDecoder decoder(entries);
        KeyEntry entry;
        for (std::int64_t row = rowsBefore + 1; decoder.Next(entry); ++row) {
            const auto end = std::to_chars(number_, number_ + sizeof number_, row).ptr;
            if (!lines.AppendRow(std::string_view(number_, static_cast<std::size_t>(end - number_)),
                                 texts_.DescribeKeyCode(entry))) {
                return false;
            }
        }
        return true;
    }

  private:
    KeyTrailTexts texts_;
    char number_[24];
};

}  // namespace

std::optional<RegisterFile> OpenKeyTrail(std::string& name) {
    for (const char* candidate : kKeyTrailNames) {
        if (auto file = RegisterFile::Open(candidate)) {
            name = candidate;
            return file;
        }
    }
    name = kKeyTrailNames[0];
    return std::nullopt;
}

template <typename Rows>
bool AppendKeyTrailRows(RegisterFile& file, Rows& rows,
                        const std::type_identity_t<ChunkRows<Rows>>& make,
                        const Progress& progress) {
    KeyTrailReader reader(file, progress);
    const bool taken = AppendRowsInParts<Rows>(
        [&reader](std::size_t mostBytes) {
            RecordPiece piece;
            piece.bytes = reader.NextEntries(mostBytes, piece.rows);
            return piece;
        },
        kChunkBytes, rows, make);
    return taken && !reader.Failed();
}

template bool AppendKeyTrailRows(RegisterFile&, DataRows&, const ChunkRows<DataRows>&,
                                 const Progress&);
template bool AppendKeyTrailRows(RegisterFile&, ReportLines&, const ChunkRows<ReportLines>&,
                                 const Progress&);

bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, ReportLines& lines,
                  const Progress& progress) {
    std::string name;
    std::optional<RegisterFile> file = OpenKeyTrail(name);
    if (!file) {
        return false;
    }
    const KeyTrailTexts texts(sizes, languageIndex);
    std::vector<ListRowMaker> makers(std::max(1u, lines.PartThreads()), ListRowMaker(texts));
    return AppendKeyTrailRows<ReportLines>(
        *file, lines,
        [&makers](std::span<const std::uint8_t> entries, std::int64_t rowsBefore, ReportLines& part,
                  unsigned worker) { return makers[worker].Append(entries, rowsBefore, part); },
        progress);
}

std::string KeyTrailFileName() {
    std::string name;
    OpenKeyTrail(name);
    return name;
}

}  // namespace ecr::keylog
