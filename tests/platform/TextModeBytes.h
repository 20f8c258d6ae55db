#pragma once
// Bytes that a file opened in text mode would change: a CR LF pair, a lone CR, and the 0x1A that
// ends a text file on Windows.
#include <string>

namespace ecr::test {

inline const std::string kTextModeBytes(
    "A\r\nB\x1A"
    "C\rD\n\x1A",
    10);

}  // namespace ecr::test
