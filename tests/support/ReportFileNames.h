#pragma once
// Report files named as a shop's file manager writes them: the names are UTF-8 bytes on disk, the
// window title and the printed pages are Windows-1252. Each case puts one character in place of
// the "0" after a report's prefix ("GR_TM001.REP" becomes "GR_TMé01.REP").
#include <string>
#include <vector>

namespace ecr::test {

struct ReportNameCase {
    const char* what;
    std::string letter;  // as the file system holds it
    std::string shown;   // as the caption shows it, read back in UTF-8
};

inline const std::vector<ReportNameCase>& ReportNameCases() {
    static const std::vector<ReportNameCase> cases = {
        {"plain", "0", "0"},
        {"a letter of the code page", "é", "é"},
        {"the euro sign, in the code page at 0x80", "€", "€"},
        {"a letter outside the code page", "ł", "?"},
        {"a byte that is no part of a UTF-8 character", "\xFF", "?"},
    };
    return cases;
}

// "<prefix><letter>01.REP", as "GR_TM" and "STOCK" name the sample's reports.
inline std::string ReportNameWith(const std::string& prefix, const std::string& letter) {
    return prefix + letter + "01.REP";
}

}  // namespace ecr::test
