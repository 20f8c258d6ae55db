#pragma once
// The language of a start without "-L": the desktop's (DesktopLocaleName: "de_DE.UTF-8", on
// Windows "de-DE"); its language code selects the row: es 1, nl 2, pt 5, de 8, da 9, sv 10,
// fi 11, any other (and "C") 0.
#include <string_view>

namespace ecr {

// The row of a locale name.
int LanguageOfLocale(std::string_view locale);

// The row of the desktop's locale, from the environment.
int DesktopLanguage();

// The language code of a row ("de"), the second Spanish row's "es" too; empty for the English
// rows.
std::string_view LanguageCode(int languageIndex);

}  // namespace ecr
