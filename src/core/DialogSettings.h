#pragma once
// What the two dialogs of Hourgrid and Shelfcount hold, as one value: the register files of the
// file-association dialog and the switches of the settings dialog, each field beside its key in
// section "LAST" of the program's profile. Each dialog edits its own part; a report reads the
// whole. Paths are as the file system gives them.
#include <cstddef>
#include <string>
#include <string_view>

namespace ecr {

inline constexpr std::string_view kDialogSettingsSection = "LAST";
inline constexpr std::size_t kCurrencySymbolLength = 3;

// The file-association dialog's part.
struct AssociatedFiles {
    std::string reportFile;      // "REPORT"
    std::string reportName;      // "REPORT NAME": the report file's name without its folder
    std::string timePeriodFile;  // "PGM", Hourgrid
    std::string groupFile;       // "GROUP", Hourgrid
    std::string descriptorFile;  // "DESCRIPTOR", Shelfcount
    std::string fileTable;       // "FILE TABLE"

    bool operator==(const AssociatedFiles&) const = default;
};

// The settings dialog's part. Each switch is 1 (on) or 0 (off).
struct DisplaySwitches {
    int zeroSkipScreen = 1;      // "ZEROSKIP1"
    int zeroSkipExcel = 1;       // "ZEROSKIP2"
    int hasDescriptor = 1;       // "HASDESCRIPTOR", Shelfcount: the stock records carry descriptors
    std::string currencySymbol;  // "CURRENCY SYMBOL": Windows-1252, at most three characters

    bool operator==(const DisplaySwitches&) const = default;
};

struct DialogSettings : AssociatedFiles, DisplaySwitches {
    bool operator==(const DialogSettings&) const = default;
};

}  // namespace ecr
