#include "keylog/Keytrail.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "keylog/KeyTrailDecoder.h"
#include "keylog/KeyTrailTexts.h"
#include "platform/RegisterFile.h"

namespace ecr::keylog {
namespace {

// Room reserved per row before the load: a row number and a typical key name.
constexpr std::size_t kTypicalRowBytes = 24;

std::optional<RegisterFile> OpenKeyTrail() {
    auto file = RegisterFile::Open("keytrail.pgm");
    return file ? std::move(file) : RegisterFile::Open("keytrail_.rep");
}

}  // namespace

bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, LineStore& lines) {
    auto file = OpenKeyTrail();
    if (!file) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!file->ReadAll(bytes)) {
        return false;
    }
    const std::size_t entries = KeyTrailDecoder::CountEntries(bytes);
    const std::size_t rows = lines.Count() + entries;
    lines.Reserve(rows, rows * kTypicalRowBytes);

    KeyTrailTexts texts(sizes, languageIndex);
    KeyTrailDecoder decoder(bytes);
    KeyEntry entry;
    char number[24];
    for (std::uint64_t row = 1; decoder.Next(entry); ++row) {
        const auto end = std::to_chars(number, number + sizeof number, row).ptr;
        lines.AppendRow(std::string_view(number, static_cast<std::size_t>(end - number)),
                        texts.DescribeKeyCode(entry));
    }
    return true;
}

}  // namespace ecr::keylog
