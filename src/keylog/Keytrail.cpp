#include "keylog/Keytrail.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "keylog/KeyTrailReader.h"
#include "keylog/KeyTrailTexts.h"
#include "platform/RegisterFile.h"
#include "register/UsualFiles.h"

namespace ecr::keylog {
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

bool VisitKeytrail(const RecordSizes& sizes, int languageIndex, const KeyRowVisit& visit,
                   const Progress& progress) {
    std::string name;
    auto file = OpenKeyTrail(name);
    if (!file) {
        return false;
    }
    KeyTrailTexts texts(sizes, languageIndex);
    KeyTrailReader reader(*file, progress);
    KeyEntry entry;
    for (std::uint64_t row = 1; reader.Next(entry); ++row) {
        if (!visit(name, row, entry, texts.DescribeKeyCode(entry))) {
            return false;
        }
    }
    return !reader.Failed();
}

bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, ReportLines& lines,
                  const Progress& progress) {
    char number[24];
    return VisitKeytrail(
        sizes, languageIndex,
        [&](std::string_view, std::uint64_t row, const KeyEntry&, const std::string& text) {
            const auto end = std::to_chars(number, number + sizeof number, row).ptr;
            return lines.AppendRow(std::string_view(number, static_cast<std::size_t>(end - number)),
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
