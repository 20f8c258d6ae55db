#pragma once
// A report's header file ("GR_TM001.inf", "STOCK001.inf") built byte by byte.
#include "sample/Bytes.h"

namespace ecr::test {

// The header of a Z1 report of 05/03/2010 14:30, counter 0041.
inline sample::Bytes SampleHeader() {
    sample::Bytes header;
    sample::AppendBytes(header, {0, 'Z', 0, 0x20, 0x10, 0x03, 0x05, 0x14, 0x30, 0x00, 0x41});
    header.resize(100, 0);
    return header;
}

}  // namespace ecr::test
