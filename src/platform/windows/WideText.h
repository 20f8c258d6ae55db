#pragma once
// UTF-8 paths to and from the wide characters of the Windows calls.
#include <string>
#include <string_view>

namespace ecr {

std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view wide);

// The system's text of the calling thread's last error ("what: The system cannot find ...").
std::string LastErrorText(const std::string& what);

}  // namespace ecr
