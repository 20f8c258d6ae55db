#pragma once
// A report's caption: the title of its report and its file name.
#include <string>
#include <string_view>

namespace ecr {

// "  %s : %s" of a Windows-1252 title and a file name as the file system holds it, in UTF-8: the
// name joins in its Windows-1252 form, with "?" for a character the code page lacks and for each
// byte that is no part of a UTF-8 character (the code page's own stand-in, where a file manager
// shows the replacement character).
std::string TitleAndFileName(std::string_view title, std::string_view fileName);

}  // namespace ecr
