#pragma once
// A desktop locale whose numbers have a decimal comma, de_DE.UTF-8, generated with localedef into
// a private folder on first use (its source comes with Debian's package "locales"), so that a
// test can run the programs as on a German desktop whatever locales the machine has.
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr::test {

struct GeneratedLocale {
    std::string name;     // "de_DE.UTF-8"
    std::string folder;   // to give as LOCPATH; empty when the locale could not be generated
    std::string failure;  // why it could not, for the test's skip message

    bool Ready() const { return !folder.empty(); }
};

// Generated once for the test program; the folder lives until the program ends.
const GeneratedLocale& CommaDecimalLocale();

// While it lives, the process's C library uses `locale` for every category, as the framework sets
// it from such a desktop; the previous locale comes back at the end.
class ProcessLocale {
  public:
    explicit ProcessLocale(const GeneratedLocale& locale);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    // Whether the C library now writes 0.5 as "0,5".
    static bool WritesDecimalComma();

  private:
    ScopedEnv path_;
    std::string previous_;
};

}  // namespace ecr::test
