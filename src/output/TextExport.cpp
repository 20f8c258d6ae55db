#include "output/TextExport.h"

#include "output/VisibleText.h"

namespace ecr {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

}  // namespace

void AppendTextExportLine(std::string& out, std::string_view text) {
    AppendVisibleCp1252(out, text);
    out.append("\r\n");
}

bool WriteTextExport(const LineStore& lines, const std::function<bool(std::string_view)>& write,
                     const Progress& progress) {
    const int column = lines.Columns() - 1;
    const auto total = static_cast<std::int64_t>(lines.Count());
    std::string block;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        AppendTextExportLine(block, lines.Text(i, column));
        if (block.size() >= kBlockBytes) {
            if (!write(block) || !GoOn(progress, static_cast<std::int64_t>(i + 1), total)) {
                return false;
            }
            block.clear();
        }
    }
    return block.empty() || write(block);
}

std::string TextExportBytes(const LineStore& lines) {
    std::string out;
    WriteTextExport(lines, [&out](std::string_view block) {
        out.append(block);
        return true;
    });
    return out;
}

}  // namespace ecr
