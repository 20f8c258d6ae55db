#pragma once
// The find bar's texts in the window's language (Windows-1252): the field's placeholder, the
// switch (its access key marked with "&"), the count of the lines that hold the text ("%1 of %2":
// the current line is the %1st of %2; "%1 found" where the current line is none of them) and the
// note over the bar while it shows only those lines.
#include <string>

namespace ecr {

enum class FindBarText { Placeholder, OnlyMatching, CountOf, Found, OutputNote };
inline constexpr int kFindBarTextCount = 5;

const std::string& FindBarTextFor(FindBarText text, int languageIndex);

}  // namespace ecr
