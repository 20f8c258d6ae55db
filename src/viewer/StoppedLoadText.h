#pragma once
// The note of a list whose load was stopped before the end of its file, in the window's language
// (Windows-1252): "%1" stands for the number of the last line shown.
#include <string>

namespace ecr {

const std::string& StoppedLoadText(int languageIndex);

}  // namespace ecr
