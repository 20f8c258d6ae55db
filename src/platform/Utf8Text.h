#pragma once
// File and folder names as the system gives them: UTF-8 bytes, as a rule, but any bytes at all.
#include <cstddef>
#include <string>
#include <string_view>

namespace ecr {

// The length of the well-formed UTF-8 sequence at the start of `bytes` (not empty), 0 where there
// is none.
std::size_t Utf8SequenceLength(std::string_view bytes);

// Appends `bytes` to `out` as well-formed UTF-8: each byte that does not belong to a well-formed
// sequence (a stray continuation, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF)
// becomes U+FFFD.
void AppendAsValidUtf8(std::string& out, std::string_view bytes);

}  // namespace ecr
