/*
 * Builds a decimal-comma locale with localedef once per process and switches the C library to it
 * for a ProcessLocale's lifetime. Generate writes the locale into a temporary folder, then tries
 * it through a ProcessLocale before reporting it usable. Any failure leaves the folder empty and a
 * reason in its place.
 */
#include "support/CommaDecimalLocale.h"

#include <clocale>
#include <cstdio>

#ifndef _WIN32
#include "support/RunProgram.h"
#endif

namespace ecr::test {
namespace {

constexpr char kLocaleName[] = "de_DE.UTF-8";

GeneratedLocale Generate(const TempFolder& folder) {
    GeneratedLocale locale{kLocaleName, "", ""};
#ifdef _WIN32
    static_cast<void>(folder);
    locale.failure = std::string(kLocaleName) + " is made by localedef, a POSIX system's tool";
    return locale;
#else
    const std::string target = folder.File(kLocaleName);
    const ProgramResult made = RunProgram({"localedef", "-i", "de_DE", "-f", "UTF-8", target});
    if (made.status != 0) {
        locale.failure = std::string(kLocaleName) +
                         " cannot be generated: localedef failed (the Debian package locales "
                         "holds the locale sources; scripts/install-deps installs it)";
        return locale;
    }
    // Set before the trial, since ProcessLocale takes LOCPATH from it.
    locale.folder = folder.Path().string();
    {
        const ProcessLocale german(locale);
        if (!ProcessLocale::WritesDecimalComma()) {
            locale.failure = std::string(kLocaleName) + " was generated but cannot be used";
        }
    }
    if (!locale.failure.empty()) {
        locale.folder.clear();
    }
    return locale;
#endif
}

}  // namespace

const GeneratedLocale& CommaDecimalLocale() {
    // Declared before the locale, so the folder is made first and removed last.
    static const TempFolder folder;
    static const GeneratedLocale locale = Generate(folder);
    return locale;
}

// LOCPATH must be set before setlocale looks the name up. The previous name is copied because a
// later setlocale call may overwrite the returned string.
ProcessLocale::ProcessLocale(const GeneratedLocale& locale)
    : path_("LOCPATH", locale.folder.c_str()), previous_(std::setlocale(LC_ALL, nullptr)) {
    std::setlocale(LC_ALL, locale.name.c_str());
}

ProcessLocale::~ProcessLocale() {
    std::setlocale(LC_ALL, previous_.c_str());
}

bool ProcessLocale::WritesDecimalComma() {
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text) == "0,5";
}

}  // namespace ecr::test
