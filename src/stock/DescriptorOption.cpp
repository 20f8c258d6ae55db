/*
 * Turns one byte of the option file into the flag: a first byte of 0x0F gives 1, 0x07 gives 0.
 */
#include "stock/DescriptorOption.h"

#include <cstdint>
#include <optional>

#include "platform/RegisterFile.h"

namespace ecr {

void ReadDescriptorOption(const std::string& path, int& hasDescriptor) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    std::uint8_t first = 0;
    if (!file || file->ReadAt(0, &first, 1) != 1) {
        return;
    }
    hasDescriptor = (first & 0x08) != 0 ? 1 : 0;
}

}  // namespace ecr
