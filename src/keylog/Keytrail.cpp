#include "keylog/Keytrail.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "keylog/KeyTrailReader.h"
#include "keylog/KeyTrailTexts.h"
#include "platform/RegisterFile.h"

namespace ecr::keylog {
namespace {

std::optional<RegisterFile> OpenKeyTrail() {
    auto file = RegisterFile::Open("keytrail.pgm");
    return file ? std::move(file) : RegisterFile::Open("keytrail_.rep");
}

}  // namespace

int LoadKeytrail(const RecordSizes& sizes, int languageIndex, ReportLines& lines,
                 const Progress& progress) {
    auto file = OpenKeyTrail();
    if (!file) {
        return -1;
    }
    KeyTrailTexts texts(sizes, languageIndex);
    KeyTrailReader reader(*file, progress);
    KeyEntry entry;
    char number[24];
    for (std::uint64_t row = 1; reader.Next(entry); ++row) {
        const auto end = std::to_chars(number, number + sizeof number, row).ptr;
        lines.AppendRow(std::string_view(number, static_cast<std::size_t>(end - number)),
                        texts.DescribeKeyCode(entry));
    }
    return reader.Failed() ? -2 : 0;
}

}  // namespace ecr::keylog
