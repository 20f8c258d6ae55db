#pragma once
// The option file "SMODE_OPT.PGM": bit 3 (value 8) of its first byte tells whether the records
// of the PLU stock report carry the 20-byte descriptor. Every other bit and byte is ignored.
#include <string>

#include "core/ReportSettings.h"
#include "register/UsualFiles.h"

namespace ecr::stock {

// Sets `settings.hasDescriptor` to 1 or 0 from the option file at `path`, the register's word
// and no longer the user's choice. A file that cannot be opened, or an empty one, leaves the
// settings as they were.
void ReadDescriptorOption(const std::string& path, ReportSettings& settings);

}  // namespace ecr::stock
