#pragma once
// The text of the button that stops a running load or export, in the window's language
// (Windows-1252).
#include <string>

namespace ecr {

const std::string& WorkCancelText(int languageIndex);

}  // namespace ecr
