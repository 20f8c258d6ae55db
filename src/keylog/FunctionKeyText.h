#pragma once
// Function keys (codes 0-269) and key links (270-799), named from "funckey.pgm": record
// code - 1, the name in its first 16 bytes.
#include <string>

#include "keylog/ProgramRecords.h"

namespace ecr::keylog {

// "[F] name", "[F] name <Mn>" for the 40 keys from 77 to 116, "[F] KEY CODE c" without a record.
std::string FunctionKeyText(int code, ProgramRecords& funcKeys);

// "[K] name", "[K] KEY LINK n" (n = code - 600) without a record.
std::string KeyLinkText(int code, ProgramRecords& funcKeys);

}  // namespace ecr::keylog
