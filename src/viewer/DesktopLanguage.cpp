#include "viewer/DesktopLanguage.h"

#include "core/Language.h"
#include "platform/DesktopLocale.h"

namespace ecr {
namespace {

struct LanguageOfCode {
    std::string_view code;
    int row;
};

// A locale's code finds the first row listed for it.
constexpr LanguageOfCode kLanguages[] = {
    {"es", 1}, {"nl", 2}, {"pt", 5}, {"es", 6}, {"de", 8}, {"da", 9}, {"sv", 10}, {"fi", 11},
};

}  // namespace

int LanguageOfLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]", on Windows "language[-territory]"
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    for (const LanguageOfCode& language : kLanguages) {
        if (language.code == code) {
            return language.row;
        }
    }
    return 0;
}

int DesktopLanguage() {
    return LanguageOfLocale(DesktopLocaleName());
}

std::string_view LanguageCode(int languageIndex) {
    for (const LanguageOfCode& language : kLanguages) {
        if (language.row == LanguageRow(languageIndex)) {
            return language.code;
        }
    }
    return {};
}

}  // namespace ecr
