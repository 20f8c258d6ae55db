#include "stock/DescriptorOption.h"

#include <cstdint>
#include <optional>

#include "platform/RegisterFile.h"

namespace ecr::stock {

void ReadDescriptorOption(const std::string& path, ReportSettings& settings) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    std::uint8_t first = 0;
    if (!file || file->ReadAt(0, &first, 1) != 1) {
        return;
    }
    settings.hasDescriptor = (first & 0x08) != 0 ? 1 : 0;
    settings.hasDescriptorChosen = false;
}

}  // namespace ecr::stock
